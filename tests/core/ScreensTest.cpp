#include <gtest/gtest.h>

#include <set>

#include "Fixture.h"
#include "support/Harness.h"

// Renders the start-up screens to build/screens/ so anyone can look at what a player sees.
namespace zel::test {

namespace {
int MissingArtLines(Game& g) {
  return g.log.CountContaining("missing asset");
}
}  // namespace

TEST(Screens, LogoOfEachLanguage) {
  std::set<std::string> pictures;
  for (std::string lang : {"pl", "pt", "hr", "ru"}) {
    TestGame t({.language = lang, .desktop_build = lang == "pl"});
    ASSERT_GT(t.RunUntilScene("Logo"), 0) << lang;
    t.Frame(60);  // past the cover's fade-out, well inside the hold
    ASSERT_TRUE(t.Screenshot("logo_" + lang)) << lang;
    EXPECT_EQ(MissingArtLines(t.game()), 0) << lang;
    pictures.insert(ReadWhole(ScreensDir() / ("logo_" + lang + ".png")));
  }
  EXPECT_EQ(pictures.size(), 4u) << "every language shows its own logo";
}

TEST(Screens, WorldOneScenery) {
  TestGame t;
  ASSERT_GT(t.RunUntilScene("world_1"), 0);
  t.Frame(40);  // the enter cover is gone
  ASSERT_TRUE(t.Screenshot("world_1_bottom"));
  // The top end of the map: the sky, the top clouds and their line of text.
  t.game().engine.scene().view().y = 0;
  t.Frame();
  ASSERT_TRUE(t.Screenshot("world_1_top"));
  EXPECT_EQ(MissingArtLines(t.game()), 0);
}

}  // namespace zel::test
