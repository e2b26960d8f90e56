/*
 * Reads each world's scene layout and the shared names file without playing, and compares the two.
 * One pass over a layout's objects gathers the counts and heights, then the name keys are counted
 * and set against them. A file that cannot be loaded ends the test, while other mismatches are
 * recorded and the loop goes on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/WorldHelpers.h"
#include "engine/SceneLayout.h"
#include "platform/IniFile.h"
#include "support/Harness.h"

namespace zel::test {

// Every world's layout has 10 to 16 level buttons with the boss at the top, and the place
// names file has one name for each of its mini-boss and boss buttons and the region's name.
TEST(WorldData, LayoutAndCityNamesAgree) {
  TestGame t({.boot = false});
  const IniFile* names = t.game().data_ini.Get("city_names.ini");
  ASSERT_NE(names, nullptr) << "data/city_names.ini";
  for (int world = 1; world <= kWorldScenes; ++world) {
    std::string file = "assets/scenes/world_" + std::to_string(world) + ".json";
    std::string section = "world_" + std::to_string(world);
    auto layout = SceneLayout::Load(SourceDir() / file, t.game().log);
    ASSERT_TRUE(layout) << file;
    int buttons = 0, named = 0, bosses = 0;
    // A smaller y is higher on the map, so top_y starts huge and the first button replaces it.
    double top_y = 1e9, boss_y = 0;
    for (const auto& o : layout->objects) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (o.kind.rfind("Level_Button", 0) != 0) continue;
      ++buttons;
      top_y = std::min(top_y, o.y);
      if (o.kind == "Level_Button_Mini_Boss" || o.kind == "Level_Button_Boss") ++named;
      if (o.kind == "Level_Button_Boss") {
        ++bosses;
        boss_y = o.y;
      } else if (o.kind != "Level_Button_Mini_Boss" && o.kind != "Level_Button_Normal") {
        // A button of unknown kind is reported but still counts towards the total and the top
        // height.
        ADD_FAILURE() << file << ": unknown button kind " << o.kind;
      }
    }
    EXPECT_GE(buttons, 10) << file;
    EXPECT_LE(buttons, 16) << file;
    EXPECT_EQ(bosses, 1) << file;
    EXPECT_EQ(boss_y, top_y) << file << ": the boss is not the top level";
    int listed = 0;
    while (names->HasKey(section, "name_" + std::to_string(listed))) {
      EXPECT_FALSE(names->ReadString(section, "name_" + std::to_string(listed)).empty())
          << "city_names.ini [" << section << "] name_" << listed;
      ++listed;
    }
    EXPECT_EQ(listed, named) << "city_names.ini [" << section << "] has " << listed
                             << " place names, " << file << " has " << named
                             << " mini-boss and boss buttons";
    // With name_0 to name_3 present, listed is 4 and name_4 is absent; finding name_5 would mean a
    // number was skipped.
    EXPECT_FALSE(names->HasKey(section, "name_" + std::to_string(listed + 1)))
        << "city_names.ini [" << section << "]: a gap in the name_ keys";
    EXPECT_FALSE(names->ReadString(section, "world_name").empty())
        << "city_names.ini [" << section << "] world_name";
  }
}

}  // namespace zel::test
