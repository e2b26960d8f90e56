#include <gtest/gtest.h>

#include "Fixture.h"
#include "MapTopCheck.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/MapScenery.h"
#include "core/Utilities.h"
#include "engine/SceneLayout.h"
#include "support/Harness.h"

namespace zel::test {

// A damaged strings file costs the texts it lacks, never the game.
TEST(StringsFile, BrokenLinesAndMissingTexts) {
  ScratchDir data;
  WriteFile(data.path() / "Languages/strings_pl.ini",
            "[options]\n"
            "text Opcje\n"  // no "=": skipped
            "[ok_button]\n"
            "=OK\n"  // no key
            "[cancel_button]\n"
            "tekst=Anuluj\n"  // the wrong key
            "[world_text]\n"
            "text=Świat\n");
  TestGame t({.data_dir = data.path()});
  Game& g = t.game();
  for (const char* id : {"options", "ok_button", "cancel_button", "next_level_text"})
    EXPECT_EQ(GetString(g, id), "") << id;
  EXPECT_EQ(GetString(g, "world_text"), "Świat");
  EXPECT_EQ(g.log.CountContaining("strings_pl.ini:2"), 1);
  EXPECT_EQ(g.log.CountContaining("strings_pl.ini:4"), 1);
  EXPECT_EQ(format_money(g, 1500), "1 500");

  // The map's top clouds then have no text to show, and the map still draws.
  ASSERT_GT(t.RunUntilScene("world_1"), 0);
  ASSERT_NE(t.Find<World_1_Clouds>(), nullptr);
  EXPECT_EQ(t.Find<World_1_Clouds>()->text, "");
  t.Frame(40);  // the enter cover is gone
  t.game().engine.scene().view().y = 0;
  t.Frame();
  ASSERT_TRUE(t.Screenshot("world_1_top_without_texts"));
  ExpectMapTop(t.Grab(), t.game().engine.scene().view(), false);
}

TEST(StringsFile, NoFileForTheLanguage) {
  ScratchDir data;
  WriteFile(data.path() / "Languages/strings_pl.ini", "[options]\ntext=Opcje\n");
  TestGame t({.language = "ru", .desktop_build = false, .data_dir = data.path()});
  EXPECT_EQ(t.globals().LanguageCode, "ru");
  EXPECT_EQ(GetString(t.game(), "options"), "");
  EXPECT_EQ(format_money(t.game(), 20000), "20 000");
  EXPECT_GT(t.RunUntilScene("world_1"), 0);
}

}  // namespace zel::test
