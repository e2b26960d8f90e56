/*
 * Checks what follows from a world number: its scene, its map path and path colour, and how many
 * worlds can be played. Worlds 1 to 21 are valid; outside them scene and path fall back to world
 * 1, while the colour turns black. Tests that depend on saved preferences or sentence files write
 * them to a scratch directory before the game that reads them is made.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/Globals.h"
#include "core/Sentences.h"
#include "core/UserPreferences.h"
#include "core/WorldHelpers.h"
#include "support/Harness.h"

namespace zel::test {

// Tries both ends of the range, 1 and 21, and the first numbers outside it, 0 and 22. Empty text
// and text that is no number end in world_1 too.
TEST(WorldHelpers, SceneOfAWorld) {
  for (auto [world, scene] : std::vector<std::pair<int, std::string>>{
           {1, "world_1"}, {21, "world_21"}, {0, "world_1"}, {22, "world_1"}, {-1, "world_1"}})
    EXPECT_EQ(GetRoomForCurrentWorld(world), scene) << world;
  // A world given as text is taken as its number.
  for (auto [world, scene] : std::vector<std::pair<std::string, std::string>>{{"5", "world_5"},
                                                                              {"21", "world_21"},
                                                                              {"22", "world_1"},
                                                                              {"-3", "world_1"},
                                                                              {"abc", "world_1"},
                                                                              {"", "world_1"}})
    EXPECT_EQ(GetRoomForCurrentWorld(world), scene) << '"' << world << '"';
}

// Start-up leaves the logo for the map of the saved world, or the first one.
TEST(WorldHelpers, LogoLeadsToTheSavedWorld) {
  for (auto [saved, scene] :
       std::vector<std::pair<int, std::string>>{{7, "world_7"}, {22, "world_1"}, {0, "world_1"}}) {
    ScratchDir files;
    {
      // This game is gone before the next one starts, so the saved world can reach the second game
      // through the files alone.
      TestGame first({.files_dir = files.path(), .boot = false});
      LoadUserPreferences(first.game());
      first.game().userPreferences().currentWorld = saved;
      SaveUserPreferences(first.game());
    }
    TestGame t({.files_dir = files.path()});
    // Without this assert the next wait would succeed at once if the logo had never been shown.
    ASSERT_GT(t.RunUntilScene("Logo"), 0);
    EXPECT_GT(t.RunUntil([&] { return t.SceneName() != "Logo"; }), 0);
    EXPECT_EQ(t.SceneName(), scene) << saved;
    // Holds for the saved worlds 22 and 0 as well, where the room shown is world_1.
    EXPECT_EQ(IsCurrentWorldRoom(t.game()), 1);
  }
}

// The playable worlds end at the first world without a sentence file in the language.
TEST(WorldHelpers, NumberOfWorldsFollowsTheSentenceFiles) {
  struct Row {
    std::string device_language;
    std::vector<std::pair<std::string, int>> files;  // language, world
    int worlds;
  };
  // Both ends are included: 1 to 7 gives seven entries.
  auto range = [](const std::string& lang, int from, int to) {
    std::vector<std::pair<std::string, int>> out;
    for (int w = from; w <= to; ++w) out.emplace_back(lang, w);
    return out;
  };
  std::vector<Row> rows = {
      {"pl", range("pl", 1, 7), 7},
      {"pl", {{"pl", 1}, {"pl", 2}, {"pl", 4}, {"pl", 5}}, 2},  // world 3 is missing
      {"pl", range("pl", 2, 6), 0},
      {"pl", range("pt", 1, 5), 0},  // files of another language do not count
      {"pt", range("pt", 1, 5), 5},
      {"pl", range("pl", 1, 23), 21},  // no scene beyond world 21
  };
  for (const Row& r : rows) {
    ScratchDir data;
    for (const auto& [lang, world] : r.files)
      WriteFile(data.path() / SentenceFileName(lang, world), SentenceFile(2));
    // allWorldsNumber is read straight after construction, so the sentence files must be in place
    // before this line.
    TestGame t({.language = r.device_language,
                .desktop_build = r.device_language == "pl",
                .data_dir = data.path()});
    EXPECT_EQ(t.globals().allWorldsNumber, r.worlds)
        << r.device_language << ", " << r.files.size() << " files";
  }
}

namespace {
// Compares exactly and in order, without a tolerance. The size check keeps the index valid for b.
bool SamePoints(const Path& a, const Path& b) {
  if (a.points().size() != b.points().size()) return false;
  for (size_t i = 0; i < a.points().size(); ++i)
    if (a.points()[i].x != b.points()[i].x || a.points()[i].y != b.points()[i].y) return false;
  return true;
}
}  // namespace

// World 1 is the reference: worlds 2 to 21 must differ from it, but are not compared with each
// other.
TEST(WorldHelpers, PathsAndPathColours) {
  TestGame t({.boot = false});
  Game& g = t.game();
  const Path& first = get_path_for_world(g, 1);
  ASSERT_FALSE(first.empty());
  for (int w = 2; w <= 21; ++w) {
    const Path& p = get_path_for_world(g, w);
    EXPECT_FALSE(p.empty()) << w;
    EXPECT_FALSE(SamePoints(p, first)) << "world " << w << " has a path of its own";
  }
  for (int w : {0, 22, -1}) EXPECT_TRUE(SamePoints(get_path_for_world(g, w), first)) << w;

  // Five colours cover worlds 1 to 21, each world listed once.
  const std::vector<std::pair<std::vector<int>, Color>> colours = {
      {{1, 6, 10, 16, 19}, Color::Rgb(141, 221, 96)}, {{2, 7, 12, 15, 20}, Color::Rgb(255, 133, 0)},
      {{3, 8, 11, 17}, Color::Rgb(0, 204, 250)},      {{4, 9, 14, 21}, Color::Rgb(12, 204, 83)},
      {{5, 13, 18}, Color::Rgb(102, 186, 255)},       {{0, 22, -1, 100}, Color::Black()}};
  // GetPathColourForWorld takes no world argument; it goes by currentWorld in the preferences, so
  // they are loaded first and changed for each check.
  LoadUserPreferences(g);
  for (const auto& [worlds, colour] : colours)
    for (int w : worlds) {
      g.userPreferences().currentWorld = w;
      EXPECT_EQ(GetPathColourForWorld(g), colour) << w;
    }
}

}  // namespace zel::test
