#include <gtest/gtest.h>

#include "Fixture.h"
#include "core/UserPreferences.h"
#include "platform/ProtectedStoreLoad.h"
#include "support/Harness.h"

namespace zel::test {

namespace {
void SetRecord(UserPreferences& p, int money, int position, int total) {
  p.playerMoney = money;
  p.current_question_number_per_category["1"] = position;
  p.total_questions_number_per_category["1"] = total;
}
}  // namespace

// A save that fails in any of its three files, at any step of writing it, leaves every
// file loadable with either its old or its new contents, and no temporary file behind.
TEST(SaveCrashSafety, EveryFileIsOldOrNewAfterAFailedSave) {
  for (int file = 0; file < 3; ++file) {
    for (auto step : {FileArea::WriteStep::Open, FileArea::WriteStep::Write,
                      FileArea::WriteStep::Sync, FileArea::WriteStep::Rename}) {
      std::string where =
          "file " + std::to_string(file) + " step " + std::to_string(static_cast<int>(step));
      TestGame t({.boot = false});
      Game& g = t.game();
      LoadUserPreferences(g);
      SetRecord(g.userPreferences(), 100, 2, 10);
      SaveUserPreferences(g);
      SetRecord(g.userPreferences(), 200, 3, 12);
      g.files.FailWriteAfter(step, file);
      SaveUserPreferences(g);

      for (const char* name : {kCurrentQuestionFile, kTotalQuestionsFile, kPreferencesFile}) {
        EXPECT_EQ(g.store.Load(name).status, ProtectedStore::LoadResult::Status::Ok)
            << where << " " << name;
        EXPECT_FALSE(g.files.Exists(std::string(name) + ".tmp")) << where << " " << name;
      }
      LoadUserPreferences(g);
      // The file that failed keeps its old contents, the others have the new ones.
      const UserPreferences& p = g.userPreferences();
      EXPECT_EQ(p.current_question_number_per_category.at("1"), file == 0 ? 2 : 3) << where;
      EXPECT_EQ(p.total_questions_number_per_category.at("1"), file == 1 ? 10 : 12) << where;
      EXPECT_EQ(p.playerMoney, file == 2 ? 100 : 200) << where;
    }
  }
}

// A crash mid-save leaves its temporary file behind; the next start reads the real
// record and the next save goes through.
TEST(SaveCrashSafety, LeftoverTemporaryFileIsHarmless) {
  ScratchDir files;
  {
    TestGame first({.files_dir = files.path()});
    first.game().userPreferences().playerMoney = 321;
    SaveUserPreferences(first.game());
  }
  std::string full = ReadWhole(files.path() / kPreferencesFile);
  WriteFile(files.path() / (std::string(kPreferencesFile) + ".tmp"),
            full.substr(0, full.size() / 2));

  TestGame t({.files_dir = files.path()});
  EXPECT_EQ(t.game().userPreferences().playerMoney, 321);
  t.game().userPreferences().playerMoney = 654;
  SaveUserPreferences(t.game());
  TestGame again({.files_dir = files.path()});
  EXPECT_EQ(again.game().userPreferences().playerMoney, 654);
  EXPECT_FALSE(std::filesystem::exists(files.path() / (std::string(kPreferencesFile) + ".tmp")));
}

}  // namespace zel::test
