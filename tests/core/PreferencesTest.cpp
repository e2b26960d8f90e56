/*
 * Checks how the user preferences survive loading and saving: defaults, refused values, key names,
 * damaged files and writes that fail. Tests place a raw record in the game's store, call
 * LoadUserPreferences to fill g.userPreferences(), and call SaveUserPreferences to write it back;
 * two side files keep per-category numbers next to the main record. With boot off, a test makes
 * the load calls itself; the damaged-file test lets the game start on a prepared folder instead.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/Globals.h"
#include "core/UserPreferences.h"
#include "platform/ProtectedStoreLoad.h"
#include "support/Harness.h"

namespace zel::test {

namespace {
// A record whose values are all within range and load without a log line, so a test that changes
// one key can blame that key for what follows. The odd key spellings belong to the saved format
// and must match what SaveUserPreferences writes.
nlohmann::json FullRecord() {
  return {{"sound", 1},
          {"music", 1},
          {"completedGamesNum", 3},
          {"gameStartCounter", 9},
          {"money", 1234},
          {"iosProgressCleared", 0},
          {"frist_time_app_run", 0},
          {"displayed_interstital_ads_number", 0},
          {"watchedV4VCAdsNumber", 0},
          {"currentWorld", 4},
          {"currentWorldCenterY", 800},
          {"currentLevelId", 2},
          {"currentLevelTransitions", 1},
          {"usedHint", 1},
          {"game_rated", 0},
          {"user_gender", 2},
          {"user_image", 3},
          {"RODOAccepted", 1},
          {"lang", "pl"}};
}
}  // namespace

TEST(Preferences, LoadingQuirks) {
  TestGame t({.boot = false});
  Game& g = t.game();

  // No file: defaults, and the side files are not read even when they exist.
  g.store.Save(kCurrentQuestionFile, {{"1", 4}});
  LoadUserPreferences(g);
  EXPECT_EQ(g.userPreferences().gameStartCounter, 5);
  EXPECT_EQ(g.userPreferences().lang, "pl");
  EXPECT_TRUE(g.userPreferences().current_question_number_per_category.empty());

  // A record without the ticket count has none left; the switches reach the globals.
  auto record = FullRecord();
  record.erase("gameStartCounter");
  record["sound"] = 0;
  g.store.Save(kPreferencesFile, record);
  LoadUserPreferences(g);
  // A missing key differs from a missing file: with no file the count is 5, as above, but a record
  // that lacks the key gives 0.
  EXPECT_EQ(g.userPreferences().gameStartCounter, 0);
  EXPECT_EQ(g.userPreferences().playerMoney, 1234);
  EXPECT_EQ(g.userPreferences().currentWorld, 4);
  EXPECT_EQ(g.globals.Sound, 0);
  // The side file saved at the start of the test is read now that a main record exists.
  EXPECT_EQ(g.userPreferences().current_question_number_per_category.at("1"), 4);
}

// A saved value outside its field's range takes the default with one log line; values at
// the ends of a range, and numbers written as text, load as they are.
TEST(Preferences, ValuesOutOfRangeTakeTheDefault) {
  TestGame t({.boot = false});
  Game& g = t.game();
  struct Row {
    const char* key;
    nlohmann::json saved;
    nlohmann::json loaded;
    bool refused = true;
  };
  // A refused value is replaced whole, not clamped or cut: 10.5 does not become 10, and "77
  // złotych" does not become 77. "1e400" is text because the number is beyond a double. An
  // out-of-range gameStartCounter gives 5, unlike a missing one.
  const std::vector<Row> rows = {
      {"money", 9223372036854775808ull, 0},  // 2^63: past any bank
      {"money", 9223372036854775807LL, 0},
      {"money", -1e19, 0},
      {"money", 1e12, 1000000000000LL, false},
      {"money", -5, -5, false},
      {"money", "77", 77, false},
      {"money", "77 złotych", 0},
      {"money", 10.5, 0},
      {"currentWorld", 0, 1},
      {"currentWorld", 999, 1},
      {"currentWorld", 2147483647, 1},
      {"currentWorld", "21", 21, false},
      {"currentLevelId", -1, 0},
      {"currentLevelId", 2147483647, 0},
      {"currentLevelTransitions", 2147483647, 0},
      {"currentLevelTransitions", -1, 0},
      {"gameStartCounter", 2147483647, 5},
      {"gameStartCounter", -3, 5},
      {"completedGamesNum", 2147483647, 0},
      {"user_gender", 0, -1},
      {"user_gender", 3, -1},
      {"user_gender", 2, 2, false},
      {"user_image", 10, -1},
      {"user_image", -2, -1},
      {"user_image", 9, 9, false},
      {"sound", 2, 1},
      {"RODOAccepted", -1, 0},
      {"currentWorldCenterY", "1e400", 1920},
      {"currentWorldCenterY", -1, 1920},
      {"lang", 5, "pl"},
  };
  for (const Row& r : rows) {
    auto record = FullRecord();
    record[r.key] = r.saved;
    g.store.Save(kPreferencesFile, record);
    // Only lines logged by the load count, so the difference is taken before the save and leaves
    // out earlier rows.
    const int lines_before = static_cast<int>(g.log.Lines().size());
    LoadUserPreferences(g);
    const int lines = static_cast<int>(g.log.Lines().size()) - lines_before;
    // Saving and reading back lets the key name alone reach the loaded field, with no getter per
    // row. It also shows text such as "77" turned into the number 77.
    SaveUserPreferences(g);
    auto saved = g.store.Load(kPreferencesFile);
    const std::string what = std::string(r.key) + " " + r.saved.dump();
    EXPECT_EQ(saved.data[r.key], r.loaded) << what;
    EXPECT_EQ(lines, r.refused ? 1 : 0) << what;
    // The other fields are untouched.
    EXPECT_EQ(saved.data["user_image"],
              r.key == std::string("user_image") ? r.loaded : nlohmann::json(3))
        << what;
  }
}

TEST(Preferences, SaveWritesEveryKeyWithItsQuirks) {
  TestGame t({.boot = false});
  Game& g = t.game();
  LoadUserPreferences(g);
  g.userPreferences().playerMoney = 777;
  g.userPreferences().total_questions_number_per_category["3"] = 30;
  SaveUserPreferences(g);
  auto main = g.store.Load(kPreferencesFile);
  ASSERT_EQ(main.status, ProtectedStore::LoadResult::Status::Ok);
  EXPECT_EQ(main.data["frist_time_app_run"], 0);
  EXPECT_EQ(main.data["money"], 777);
  EXPECT_FALSE(main.data.contains("playerMoney"));
  // Serves as the list of keys here; the values are not compared.
  const auto full = FullRecord();
  for (const auto& [key, value] : full.items()) EXPECT_TRUE(main.data.contains(key)) << key;
  EXPECT_EQ(g.store.Load(kTotalQuestionsFile).data["3"], 30);
}

TEST(Preferences, DamagedFilesGiveDefaultsAndSurviveAsBad) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"truncated", R"({"format":1,"sha256":"ab)"},
      {"garbage", "\x01\x02not json at all"},
      {"hand-edited", ""},  // filled below: a valid save with its money changed by hand
  };
  // An empty file counts as damaged, not as missing, so it too must end up as .bad with one log
  // line.
  for (const auto& [name, bytes] : cases) {
    ScratchDir files;
    std::string content = bytes;
    if (name == "hand-edited") {
      TestGame writer({.files_dir = files.path()});
      writer.game().userPreferences().playerMoney = 50;
      SaveUserPreferences(writer.game());
      content = ReadWhole(files.path() / kPreferencesFile);
      auto at = content.find("\"money\":50");
      ASSERT_NE(at, std::string::npos);
      // Ten characters are the length of "money":50, so only the amount changes and the refusal
      // cannot come from broken syntax.
      content.replace(at, 10, "\"money\":99999");
    }
    WriteFile(files.path() / kPreferencesFile, content);
    TestGame t({.files_dir = files.path()});
    EXPECT_EQ(t.game().userPreferences().playerMoney, 0) << name;
    EXPECT_EQ(t.game().userPreferences().gameStartCounter, 5) << name;
    EXPECT_EQ(ReadWhole(files.path() / (std::string(kPreferencesFile) + ".bad")), content) << name;
    EXPECT_EQ(t.game().log.CountContaining("user_preferences.dat"), 1) << name;
  }
}

TEST(Preferences, AFailedSaveLeavesTheOldRecordLoadable) {
  for (auto step : {FileArea::WriteStep::Open, FileArea::WriteStep::Write,
                    FileArea::WriteStep::Sync, FileArea::WriteStep::Rename}) {
    TestGame t({.boot = false});
    Game& g = t.game();
    LoadUserPreferences(g);
    g.userPreferences().playerMoney = 100;
    SaveUserPreferences(g);
    g.userPreferences().playerMoney = 200;
    // The main record is the third file a save writes.
    g.files.FailWriteAfter(step, 2);
    SaveUserPreferences(g);
    LoadUserPreferences(g);
    EXPECT_EQ(g.userPreferences().playerMoney, 100) << static_cast<int>(step);
    // The old record was never damaged, so loading it must not set it aside as .bad.
    EXPECT_FALSE(g.files.Exists(std::string(kPreferencesFile) + ".bad"));
    // The failure strikes once: this save, with nothing reset, goes through.
    g.userPreferences().playerMoney = 200;
    SaveUserPreferences(g);
    LoadUserPreferences(g);
    EXPECT_EQ(g.userPreferences().playerMoney, 200);
  }
}

}  // namespace zel::test
