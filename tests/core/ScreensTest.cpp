#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Fixture.h"
#include "MapTopCheck.h"
#include "core/MapScenery.h"
#include "support/Harness.h"

// Renders the start-up screens to build/screens/ so anyone can look at what a player sees.
namespace zel::test {

namespace {
int MissingArtLines(Game& g) {
  return g.log.CountContaining("missing asset");
}

constexpr Rgb kGround{76, 129, 132};  // the fill below the mountains
}  // namespace

TEST(Screens, LogoOfEachLanguage) {
  std::set<std::string> pictures;
  for (std::string lang : {"pl", "pt", "hr", "ru"}) {
    TestGame t({.language = lang, .desktop_build = lang == "pl"});
    ASSERT_GT(t.RunUntilScene("Logo"), 0) << lang;
    t.Frame(60);  // past the cover's fade-out, well inside the hold
    ASSERT_TRUE(t.Screenshot("logo_" + lang)) << lang;
    EXPECT_EQ(MissingArtLines(t.game()), 0) << lang;
    // The logo stands out in the middle of a plain screen.
    const ScreenImage shot = t.Grab();
    const View& v = t.game().engine.scene().view();
    const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
    EXPECT_GE(shot.Colours(cx - 200, cy - 200, cx + 200, cy + 200), 8) << lang;
    EXPECT_GT(shot.ShareUnlike(cx - 200, cy - 200, cx + 200, cy + 200, shot.At(v.x + 4, v.y + 4)),
              0.1)
        << lang;
    pictures.insert(ReadWhole(ScreensDir() / ("logo_" + lang + ".png")));
  }
  EXPECT_EQ(pictures.size(), 4u) << "every language shows its own logo";
}

TEST(Screens, WorldOneScenery) {
  TestGame t;
  ASSERT_GT(t.RunUntilScene("world_1"), 0);
  t.Frame(40);  // the enter cover is gone
  ASSERT_TRUE(t.Screenshot("world_1_bottom"));
  {
    // The bottom end: the mountains' art over the ground's fill below it.
    const ScreenImage shot = t.Grab();
    const View& v = t.game().engine.scene().view();
    const World_1_Moutains* m = t.Find<World_1_Moutains>();
    ASSERT_NE(m, nullptr);
    ASSERT_LT(m->y, v.y + v.h);
    EXPECT_GE(shot.Colours(v.x, m->y, v.x + v.w, std::min(m->y + 300, v.y + v.h)), 6);
    EXPECT_GT(shot.ShareLike(v.x, v.y + v.h - 20, v.x + v.w, v.y + v.h, kGround), 0.9);
  }
  // The top end of the map: the sky, the top clouds and their line of text.
  t.game().engine.scene().view().y = 0;
  t.Frame();
  ASSERT_TRUE(t.Screenshot("world_1_top"));
  ExpectMapTop(t.Grab(), t.game().engine.scene().view(), true);
  EXPECT_EQ(MissingArtLines(t.game()), 0);
}

}  // namespace zel::test
