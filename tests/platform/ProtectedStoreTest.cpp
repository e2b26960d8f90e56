/*
 * Checks that ProtectedStore gives back the JSON map it saved and turns away a file whose content
 * does not hold up. Files are written either by the store itself or directly through the FileArea,
 * which lets a test plant any damaged text under a save's name. A rejected file must yield an
 * empty map, move to a ".bad" name and leave one log line, while an absent file must do none of
 * the moving or logging.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TempDir.h"
#include "platform/Crypto.h"
#include "platform/ProtectedStoreLoad.h"

namespace zel {
namespace {

using json = nlohmann::json;
using Status = ProtectedStore::LoadResult::Status;

constexpr const char* kKey = "test-save-key";

class ProtectedStoreTest : public ::testing::Test {
 protected:
  ProtectedStoreTest() : area(dir.path(), &log), store(area, &log, kKey) {}

  static json Sample() {
    return {{"money", 100},
            {"lang", "pl"},
            {"name", "ŻÓŁĆ ДРУГ"},
            {"ratio", 0.25},
            {"nested", {{"1", 3}, {"2", {1, 2, 3}}}}};
  }

  // Members are built in this order: area needs the folder and the logger, and store needs area,
  // so moving one up would hand it an object that does not exist yet.
  test::TempDir dir;
  Logger log;
  FileArea area;
  ProtectedStore store;
};

TEST_F(ProtectedStoreTest, SavedMapLoadsBack) {
  ASSERT_TRUE(store.Save("user_preferences.dat", Sample()));
  auto loaded = store.Load("user_preferences.dat");
  EXPECT_EQ(loaded.status, Status::Ok);
  EXPECT_EQ(loaded.data, Sample());

  // An empty map and a resave both work.
  ASSERT_TRUE(store.Save("user_preferences.dat", json::object()));
  EXPECT_EQ(store.Load("user_preferences.dat").data, json::object());

  // Only a JSON object can be saved; the refused array must not touch the file already there.
  EXPECT_FALSE(store.Save("user_preferences.dat", json::array({1, 2})));
  EXPECT_EQ(store.Load("user_preferences.dat").status, Status::Ok);  // old file kept
}

TEST_F(ProtectedStoreTest, MissingFileIsMissing) {
  auto loaded = store.Load("user_preferences.dat");
  EXPECT_EQ(loaded.status, Status::Missing);
  EXPECT_EQ(loaded.data, json::object());
  EXPECT_FALSE(area.Exists("user_preferences.dat.bad"));
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ProtectedStoreTest, DamagedFilesAreMovedAside) {
  ASSERT_TRUE(store.Save("good.dat", Sample()));
  const std::string good = *area.Read("good.dat");
  // The text to replace must occur in the saved file, or find returns npos and replace throws. The
  // "money" case therefore depends on Save writing JSON without spaces.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  // Builds a file whose checksum covers the key followed by exactly this data text, so what is
  // wrong with it is the kind of data or the format number, not the digest.
  auto wrapped = [](const std::string& data_text, int format) {
    return "{\"format\":" + std::to_string(format) + ",\"sha256\":\"" +
           Sha256Hex(kKey + data_text) + "\",\"data\":" + data_text + "}";
  };
  std::string other_key;
  {
    test::TempDir other_dir;
    FileArea other_area(other_dir.path(), nullptr);
    ProtectedStore(other_area, nullptr, "another-key").Save("x.dat", Sample());
    other_key = *other_area.Read("x.dat");
  }

  struct Case {
    const char* name;
    std::string content;
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() / 2)},
      {"empty", ""},
      {"hand-edited value", replaced("\"money\":100", "\"money\":900")},
      {"wrong checksum",
       replaced(json::parse(good)["sha256"].get<std::string>(), std::string(64, '0'))},
      {"not JSON", "money=100"},
      {"data not an object", wrapped("[1,2]", 1)},
      {"data missing", "{\"format\":1,\"sha256\":\"" + Sha256Hex(kKey) + "\"}"},
      {"unknown format", wrapped(Sample().dump(), 2)},
      {"top level not an object", "[1,2,3]"},
      {"saved with another key", other_key},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(area.Write("user_preferences.dat", c.content));
    const std::size_t before = log.Lines().size();

    auto loaded = store.Load("user_preferences.dat");
    EXPECT_EQ(loaded.status, Status::Unreadable);
    EXPECT_EQ(loaded.data, json::object());
    EXPECT_FALSE(area.Exists("user_preferences.dat"));
    // The damaged bytes are kept unchanged, and each round's file replaces the ".bad" one from the
    // round before.
    EXPECT_EQ(area.Read("user_preferences.dat.bad"), c.content);
    ASSERT_EQ(log.Lines().size(), before + 1);
    EXPECT_NE(log.Lines().back().find("moved aside to user_preferences.dat.bad"),
              std::string::npos);
    // The save key must never appear in the log.
    EXPECT_EQ(log.Lines().back().find(kKey), std::string::npos);

    // The next load starts fresh.
    EXPECT_EQ(store.Load("user_preferences.dat").status, Status::Missing);
  }
}

}  // namespace
}  // namespace zel
