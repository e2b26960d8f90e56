#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/FileArea.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

class FileAreaTest : public ::testing::Test {
 protected:
  FileAreaTest() : area(dir.path() / "area", &log) {}

  // Every file under the area, for checking that nothing stray (".tmp") was left.
  std::vector<std::string> AllFiles() const {
    std::vector<std::string> names;
    if (!fs::exists(area.Root())) return names;
    for (const auto& e : fs::recursive_directory_iterator(area.Root()))
      if (e.is_regular_file()) names.push_back(fs::relative(e.path(), area.Root()).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
  Logger log;
  FileArea area;
};

TEST_F(FileAreaTest, WriteMakesFoldersAndReplacesContentWhole) {
  const std::string binary("a\0b\r\n\xff", 6);
  ASSERT_TRUE(area.Write("RandomSentences/world_3_random_sentences.ini", binary));
  EXPECT_TRUE(area.Exists("RandomSentences/world_3_random_sentences.ini"));
  EXPECT_EQ(area.Read("RandomSentences/world_3_random_sentences.ini"), binary);

  // A shorter second write must not leave the tail of the first one.
  ASSERT_TRUE(area.Write("RandomSentences/world_3_random_sentences.ini", "xy"));
  EXPECT_EQ(TempDir::Slurp(area.Root() / "RandomSentences/world_3_random_sentences.ini"), "xy");

  // A temp file left by a crash mid-save must not bleed into the next save.
  TempDir::Put(area.Root() / "empty.dat.tmp", "stale bytes from a crashed save");
  ASSERT_TRUE(area.Write("empty.dat", ""));
  EXPECT_EQ(area.Read("empty.dat"), "");

  EXPECT_EQ(AllFiles(), (std::vector<std::string>{"RandomSentences/world_3_random_sentences.ini",
                                                  "empty.dat"}));
  EXPECT_FALSE(area.Exists("missing.dat"));
  EXPECT_EQ(area.Read("missing.dat"), std::nullopt);
  EXPECT_FALSE(area.Exists("RandomSentences"));  // a folder is not a file
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileAreaTest, ListMatchesOneWildcardAndSorts) {
  for (const char* name :
       {"b.dat", "a.dat", "a.dat.tmp", "x.ini", "aa", "a", "RandomSentences/w_2.ini",
        "RandomSentences/w_10.ini", "RandomSentences/notes.txt", "Deep/er/z.ini"})
    ASSERT_TRUE(area.Write(name, "1"));
  fs::create_directories(area.Root() / "folder.dat");  // folders never match

  struct Case {
    const char* pattern;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"*.dat", {"a.dat", "b.dat"}},
      {"RandomSentences/*.ini", {"RandomSentences/w_10.ini", "RandomSentences/w_2.ini"}},
      {"RandomSentences/w_*", {"RandomSentences/w_10.ini", "RandomSentences/w_2.ini"}},
      {"Deep/er/*.ini", {"Deep/er/z.ini"}},
      // prefix and suffix may not share a character: "a" is not "a*a"
      {"a*a", {"aa"}},
      {"x.ini", {"x.ini"}},
      {"Missing/*.ini", {}},
      {"*.png", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(area.List(c.pattern), c.expected) << c.pattern;
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FileAreaTest, DeleteAndMoveAside) {
  ASSERT_TRUE(area.Write("user_preferences.dat", "new"));
  ASSERT_TRUE(area.Write("user_preferences.dat.bad", "older bad"));

  EXPECT_TRUE(area.MoveAside("user_preferences.dat"));
  EXPECT_FALSE(area.Exists("user_preferences.dat"));
  EXPECT_EQ(area.Read("user_preferences.dat.bad"), "new");
  EXPECT_FALSE(area.MoveAside("user_preferences.dat"));

  EXPECT_TRUE(area.Delete("user_preferences.dat.bad"));
  EXPECT_FALSE(area.Exists("user_preferences.dat.bad"));
  EXPECT_FALSE(area.Delete("user_preferences.dat.bad"));
  EXPECT_TRUE(log.Lines().empty());  // absence is not worth a log line
}

TEST_F(FileAreaTest, PathsOutsideTheAreaAreRefused) {
  fs::create_directories(area.Root());
  TempDir::Put(dir.path() / "outside", "keep");
  const std::string bad[] = {
      "/etc/passwd", "../outside",           "a/../../outside", "..", "a/..",
      "a/../b",      std::string("a\0b", 3), "..\\outside",     "",
  };
  for (const auto& rel : bad) {
    const std::size_t before = log.Lines().size();
    EXPECT_FALSE(area.Write(rel, "x")) << rel;
    EXPECT_FALSE(area.Exists(rel)) << rel;
    EXPECT_EQ(area.Read(rel), std::nullopt) << rel;
    EXPECT_FALSE(area.Delete(rel)) << rel;
    EXPECT_FALSE(area.MoveAside(rel)) << rel;
    EXPECT_TRUE(area.List(rel + "/*").empty()) << rel;
    EXPECT_EQ(log.Lines().size(), before + 6) << "one line per refused call: " << rel;
  }
  EXPECT_EQ(TempDir::Slurp(dir.path() / "outside"), "keep");
  EXPECT_FALSE(fs::exists(dir.path() / "outside.bad"));
  EXPECT_TRUE(AllFiles().empty());

  // Dots inside names are ordinary names.
  for (const char* fine : {"..hidden", "a..b/c.ini", "./x.ini", "dir.../y"})
    EXPECT_TRUE(area.Write(fine, "ok")) << fine;
}

TEST_F(FileAreaTest, FailedWriteAtAnyStepKeepsTheOldFile) {
  using Step = FileArea::WriteStep;
  for (Step step : {Step::Open, Step::Write, Step::Sync, Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    ASSERT_TRUE(area.Write("Saves/prefs.dat", "old content"));

    std::size_t before = log.Lines().size();
    area.FailNextWrite(step);
    EXPECT_FALSE(area.Write("Saves/prefs.dat", "new content that is longer"));
    EXPECT_EQ(area.Read("Saves/prefs.dat"), "old content");
    EXPECT_EQ(log.Lines().size(), before + 1);

    // A file that did not exist yet is still absent.
    area.FailNextWrite(step);
    EXPECT_FALSE(area.Write("Saves/fresh.dat", "new"));
    EXPECT_EQ(AllFiles(), std::vector<std::string>{"Saves/prefs.dat"});

    // The injected failure is used up.
    EXPECT_TRUE(area.Write("Saves/prefs.dat", "next"));
    EXPECT_EQ(area.Read("Saves/prefs.dat"), "next");
  }
}

TEST_F(FileAreaTest, RealFailureLeavesNothingBehind) {
  // A folder where the file should go makes the final rename fail for real.
  fs::create_directories(area.Root() / "taken");
  fs::create_directories(area.Root() / "taken" / "inside");
  EXPECT_FALSE(area.Write("taken", "x"));
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_FALSE(fs::exists(area.Root() / "taken.tmp"));

  // A file where a folder should go.
  ASSERT_TRUE(area.Write("plain", "x"));
  EXPECT_FALSE(area.Write("plain/child.ini", "x"));
  EXPECT_EQ(area.Read("plain"), "x");
}

// What an attacker with access to the file area can plant: a link at the temporary name,
// a FIFO or a huge file at a save's name.
TEST_F(FileAreaTest, PlantedFilesNeitherRedirectNorBlockNorFloodTheArea) {
  fs::create_directories(area.Root());
  TempDir::Put(dir.path() / "outside", "keep");
  fs::create_symlink(dir.path() / "outside", area.Root() / "prefs.dat.tmp");
  ASSERT_TRUE(area.Write("prefs.dat", "saved"));
  EXPECT_EQ(TempDir::Slurp(dir.path() / "outside"), "keep");
  EXPECT_EQ(TempDir::Slurp(area.Root() / "prefs.dat"), "saved");
  EXPECT_FALSE(fs::is_symlink(area.Root() / "prefs.dat"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(area.Root() / "prefs.dat.tmp")));

  using Status = FileArea::ReadResult::Status;
  ASSERT_EQ(::mkfifo((area.Root() / "fifo.dat").c_str(), 0600), 0);
  EXPECT_EQ(area.ReadWithStatus("fifo.dat").status, Status::NotAFile);  // returns at once
  fs::create_directories(area.Root() / "folder.dat");
  EXPECT_EQ(area.ReadWithStatus("folder.dat").status, Status::NotAFile);

  ASSERT_TRUE(area.Write("big.dat", std::string(1000, 'x')));
  EXPECT_EQ(area.ReadWithStatus("big.dat", 999).status, Status::TooLarge);
  EXPECT_EQ(area.ReadWithStatus("big.dat", 1000).bytes.size(), 1000u);
  EXPECT_EQ(area.ReadWithStatus("missing.dat").status, Status::Missing);

  area.FailReadsOf("big.dat", EIO);
  EXPECT_EQ(area.ReadWithStatus("big.dat").status, Status::Failed);
  area.FailReadsOf("big.dat", 0);
  EXPECT_EQ(area.ReadWithStatus("big.dat").status, Status::Ok);
}

}  // namespace
}  // namespace zel
