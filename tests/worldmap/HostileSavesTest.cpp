// Saved files that a damaged disk or a hostile user of the device leaves behind, met at
// start-up: the game reaches its world map, keeps what it cannot use aside, and loses
// nothing it could still have read.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../core/Fixture.h"
#include "MapHarness.h"
#include "PlayLevel.h"
#include "core/ProgressBounds.h"
#include "core/Sentences.h"
#include "online/ChooseGender_Panel.h"
#include "platform/Crypto.h"
#include "platform/ProtectedStoreLoad.h"
#include "worldmap/New_World_Animation.h"

namespace zel::test {
namespace {

namespace fs = std::filesystem;

const char* const kSavedFiles[] = {kPreferencesFile, kCurrentQuestionFile, kTotalQuestionsFile};

long PeakRssKiB() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// A protected file in the store's own layout whose checksum is right for its data text,
// as someone who knows the key could write it.
std::string SignedFile(const std::string& data_text) {
  return "{\"format\":1,\"sha256\":\"" + Sha256Hex("test-save-key" + data_text) +
         "\",\"data\":" + data_text + "}";
}

// Starts the game on the file area and runs until its world map takes input, or, for a
// player left without a profile, until the profile chooser stands over it.
void StartToTheMap(TestGame& t, const std::string& what) {
  ASSERT_GE(t.RunUntil([&] { return t.SceneName().rfind("world_", 0) == 0; }), 0) << what;
  ASSERT_GE(t.RunUntil(
                [&] {
                  if (MainMenuControllEnable(t.game()) == 1) return true;
                  auto* chooser = t.Find<ChooseGender_Panel>();
                  return chooser && chooser->FullyShown() && t.CountOf<New_World_Animation>() == 0;
                },
                600),
            0)
      << what;
}

TestGame::Options On(const fs::path& files) {
  auto o = MapOptions();
  o.files_dir = files;
  return o;
}

// A first run that leaves progress behind: world 2, level 3, money 12 345, a position in
// world 2's sentence order.
void SaveProgress(const fs::path& files) {
  TestGame t(On(files));
  UserPreferences& p = t.game().userPreferences();
  p.currentWorld = 2;
  p.currentLevelId = 3;
  p.playerMoney = 12345;
  p.user_gender = 1;
  p.current_question_number_per_category["2"] = 4;
  SaveUserPreferences(t.game());
}

struct Damage {
  const char* what;
  std::function<void(const fs::path& file, const std::string& good)> plant;
};

TEST(HostileSaves, EachDamagedFileIsKeptAsideAndTheMapOpens) {
  const std::vector<Damage> damages = {
      {"deeply nested data with a right checksum",
       [](const fs::path& f, const std::string&) {
         WriteFile(f, SignedFile("{\"a\":" + std::string(100000, '[') + "}"));
       }},
      {"deeply nested file",
       [](const fs::path& f, const std::string&) { WriteFile(f, std::string(100000, '[')); }},
      {"a good file grown past the size of a save",
       [](const fs::path& f, const std::string& good) {
         WriteFile(f, good + std::string(5u << 20, ' '));
       }},
      {"a good file followed by NUL bytes",
       [](const fs::path& f, const std::string& good) {
         WriteFile(f, good + std::string(64, '\0'));
       }},
      {"a FIFO",
       [](const fs::path& f, const std::string&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
  };
  for (const char* name : kSavedFiles) {
    for (const Damage& d : damages) {
      const std::string what = std::string(name) + ": " + d.what;
      ScratchDir files;
      SaveProgress(files.path());
      const fs::path file = files.path() / name;
      const std::string good = ReadWhole(file);
      fs::remove(file);
      d.plant(file, good);

      const long rss_before = PeakRssKiB();
      TestGame t(On(files.path()));
      ASSERT_NO_FATAL_FAILURE(StartToTheMap(t, what));
      const UserPreferences& p = t.game().userPreferences();
      if (name == std::string(kPreferencesFile)) {
        // Defaults, as for a first start.
        EXPECT_EQ(p.playerMoney, 0) << what;
        EXPECT_EQ(t.SceneName(), "world_1") << what;
      } else {
        // The record itself is good; only the damaged map starts afresh.
        EXPECT_EQ(p.playerMoney, 12345) << what;
        EXPECT_EQ(t.SceneName(), "world_2") << what;
      }
      std::error_code ec;
      EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".bad", ec))) << what;
      EXPECT_EQ(t.game().store.Load(name).status, ProtectedStore::LoadResult::Status::Ok) << what;
      EXPECT_EQ(t.game().log.CountContaining(name), 1) << what;
      EXPECT_LT(PeakRssKiB() - rss_before, 256 * 1024) << what;
    }
  }
}

// Values a record may hold that its fields cannot: each takes its default, the rest of the
// progress stays.
TEST(HostileSaves, ValuesOutOfRangeInAGoodRecordOpenTheMap) {
  struct Row {
    const char* what;
    const char* key;
    nlohmann::json value;
    std::string scene;
    int level;
  };
  const std::vector<Row> rows = {
      {"level before the first", "currentLevelId", -1, "world_2", 0},
      {"level past the world's last", "currentLevelId", 16, "world_2", 0},
      {"world 0", "currentWorld", 0, "world_1", 3},
      {"world 999", "currentWorld", 999, "world_1", 3},
      {"transitions at the top of an int", "currentLevelTransitions", 2147483647, "world_2", 3},
  };
  for (const Row& r : rows) {
    ScratchDir files;
    SaveProgress(files.path());
    {
      TestGame edit(On(files.path()));
      auto record = edit.game().store.Load(kPreferencesFile).data;
      record[r.key] = r.value;
      edit.game().store.Save(kPreferencesFile, record);
    }
    TestGame t(On(files.path()));
    ASSERT_NO_FATAL_FAILURE(StartToTheMap(t, r.what));
    EXPECT_EQ(t.SceneName(), r.scene) << r.what;
    EXPECT_EQ(t.game().userPreferences().currentLevelId, r.level) << r.what;
    EXPECT_EQ(t.game().userPreferences().playerMoney, 12345) << r.what;
    EXPECT_EQ(t.game().log.CountContaining("preferences: saved"), 1) << r.what;
    ASSERT_NE(ActiveButton(t), nullptr) << r.what;
    EXPECT_EQ(ActiveButton(t), ButtonsInOrder(t).at(static_cast<size_t>(r.level))) << r.what;
  }
}

// A recorded sentence count or position that cannot belong to the world's order gives the
// world a fresh order of its own size, at once.
TEST(HostileSaves, ASentenceCountOutsideTheWorldGivesAFreshOrder) {
  struct Row {
    const char* file;
    int value;
  };
  for (const Row& r : {Row{kTotalQuestionsFile, -999999999}, Row{kTotalQuestionsFile, 999999999},
                       Row{kCurrentQuestionFile, -5}, Row{kCurrentQuestionFile, 999999999}}) {
    const std::string what = std::string(r.file) + " " + std::to_string(r.value);
    ScratchDir files;
    SaveProgress(files.path());
    {
      TestGame edit(On(files.path()));
      auto map = edit.game().store.Load(r.file).data;
      map["2"] = r.value;
      edit.game().store.Save(r.file, map);
    }
    const long rss_before = PeakRssKiB();
    TestGame t(On(files.path()));
    ASSERT_NO_FATAL_FAILURE(StartToTheMap(t, what));
    const int count = t.game().SentencesNumberPerCategory.at("2");
    const UserPreferences& p = t.game().userPreferences();
    EXPECT_EQ(p.total_questions_number_per_category.at("2"), count) << what;
    EXPECT_EQ(p.current_question_number_per_category.at("2"), 0) << what;
    IniFile order = LoadIni(t.game().files, SentenceOrderFileName(2), nullptr);
    EXPECT_EQ(static_cast<int>(order.SectionNames().size()), count) << what;
    EXPECT_LT(PeakRssKiB() - rss_before, 256 * 1024) << what;
  }
}

// A save that is there but cannot be read is neither moved nor overwritten: once it can be
// read again, the progress is all there.
TEST(HostileSaves, AFileThatCannotBeReadIsKeptAndReadAtTheNextStart) {
  enum class How { InjectedIoError, NoPermission, InAnotherLanguage };
  for (How how : {How::InjectedIoError, How::NoPermission, How::InAnotherLanguage}) {
    // Permissions stop no one running as root; the injected error stands for both then.
    if (how == How::NoPermission && ::geteuid() == 0) continue;
    ScratchDir files;
    SaveProgress(files.path());
    std::vector<std::string> before;
    for (const char* name : kSavedFiles) before.push_back(ReadWhole(files.path() / name));
    const fs::path main = files.path() / kPreferencesFile;
    {
      // A device whose language differs from the saved record's would wipe a record it
      // could read; one it cannot read must survive that too.
      auto options = how == How::InAnotherLanguage ? MapOptions("pt") : On(files.path());
      options.files_dir = files.path();
      options.boot = false;
      TestGame t(options);
      if (how == How::NoPermission)
        fs::permissions(main, fs::perms::none);
      else
        t.game().files.FailReadsOf(kPreferencesFile, EIO);
      t.game().Boot();
      ASSERT_NO_FATAL_FAILURE(StartToTheMap(t, "unreadable"));
      EXPECT_EQ(t.game().userPreferences().playerMoney, 0);
      // A change in this run is not written over the record it could not read.
      t.game().userPreferences().playerMoney = 5;
      SaveUserPreferences(t.game());
      EXPECT_EQ(t.game().log.CountContaining("user_preferences.dat cannot be read"), 1);
      EXPECT_FALSE(fs::exists(main.string() + ".bad"));
      fs::permissions(main, fs::perms::owner_read | fs::perms::owner_write);
    }
    for (size_t i = 0; i < std::size(kSavedFiles); ++i)
      EXPECT_EQ(ReadWhole(files.path() / kSavedFiles[i]), before[i]) << kSavedFiles[i];

    TestGame again(On(files.path()));
    ASSERT_NO_FATAL_FAILURE(StartToTheMap(again, "readable again"));
    EXPECT_EQ(again.SceneName(), "world_2");
    EXPECT_EQ(again.game().userPreferences().playerMoney, 12345);
    EXPECT_EQ(again.game().userPreferences().current_question_number_per_category.at("2"), 4);
  }
}

// Progress at the top of its range, a won level, and what is saved still loads as it is.
TEST(HostileSaves, AWinAtTheTopOfTheRangesSavesValidValues) {
  struct Row {
    const char* what;
    long long money;
    int transitions;
    long long money_after;
    int level_after;
  };
  const std::vector<Row> rows = {
      {"the bank at its bound", kMaxMoney, 0, kMaxMoney, 1},
      {"the bank just below it", kMaxMoney - 10, 0, kMaxMoney, 1},
      {"transitions at their bound", 100, kMaxTransitions, 400, 1},
  };
  for (const Row& r : rows) {
    ScratchDir files;
    SaveProgress(files.path());
    {
      TestGame edit(On(files.path()));
      auto record = edit.game().store.Load(kPreferencesFile).data;
      record["money"] = r.money;
      record["currentLevelId"] = 0;  // a level won by one sentence
      record["currentLevelTransitions"] = r.transitions;
      edit.game().store.Save(kPreferencesFile, record);
    }
    {
      TestGame t(On(files.path()));
      ASSERT_NO_FATAL_FAILURE(StartToTheMap(t, r.what));
      ASSERT_NO_FATAL_FAILURE(WinTheActiveLevel(t));
    }
    TestGame t(On(files.path()));
    ASSERT_NO_FATAL_FAILURE(StartToTheMap(t, r.what));
    EXPECT_EQ(t.game().log.CountContaining("preferences: saved"), 0) << r.what;
    EXPECT_EQ(t.game().userPreferences().playerMoney, r.money_after) << r.what;
    EXPECT_EQ(t.game().userPreferences().currentLevelId, r.level_after) << r.what;
    EXPECT_EQ(t.game().userPreferences().currentLevelTransitions, 0) << r.what;
  }
}

}  // namespace
}  // namespace zel::test
