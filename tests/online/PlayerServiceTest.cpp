// The loopback player service answers as a real one would: the game's sign-in and upload
// tests lean on it, so what it refuses and keeps is checked here.
#include <gtest/gtest.h>

#include "server/GameServer.h"
#include "server/ScriptedClient.h"

namespace zel::test {
namespace {

using json = nlohmann::json;

// Each test gets a fresh server with no accounts. The client's folder selects the language, Polish
// by default, and a new client is made for every call.
struct PlayerService : ::testing::Test {
  void SetUp() override { ASSERT_TRUE(server.Start()); }
  GameServer server{"test-salt"};
  ScriptedClient Client(const std::string& folder = "zelmora/") {
    return ScriptedClient(server.port(), folder);
  }
};

TEST_F(PlayerService, RefusesWhatARealServerWould) {
  // Account 7 exists so that the rows using its id are refused for their bad field and not for an
  // unknown player.
  server.PutAccount("7", {.name = "ALICJA"});
  const struct {
    // Names the row in a failure message. In the row over 14 letters the nick has 16 characters.
    const char* what;
    int code;
    json body;
  } refused[] = {
      {"nick without id", 0, {{"google_id", ""}, {"name", "KAROLINA"}, {"ios", 0}}},
      {"nick over 14 letters", 0, {{"google_id", "1"}, {"name", "ŻÓŁTAKOSZULA_XYZ"}, {"ios", 0}}},
      {"nick as a number", 0, {{"google_id", "1"}, {"name", 5}, {"ios", 0}}},
      {"upload for nobody",
       5,
       {{"google_id", "99"}, {"world", 1}, {"level", 0}, {"cash", 5}, {"date", "x"}, {"s", "x"}}},
      {"upload of text cash",
       5,
       {{"google_id", "7"}, {"world", 1}, {"level", 0}, {"cash", "5"}, {"date", "x"}}},
      {"upload of text transitions",
       5,
       {{"google_id", "7"}, {"world", 1}, {"level", 0}, {"cash", 5}, {"transitions", "0"}}},
      {"profile for nobody", 6, {{"google_id", "99"}, {"avatar", 1}, {"gender", 1}}},
      {"profile of text gender", 6, {{"google_id", "7"}, {"avatar", 1}, {"gender", "1"}}},
      {"place of a text score", 7, {{"name", "ALICJA"}, {"score", "many"}}},
      {"facebook link for nobody", 8, {{"google_id", "99"}, {"facebook_id", "fb"}}},
      {"push device as a number", 9, {{"google_id", "7"}, {"device_id", 3}}},
  };
  for (const auto& row : refused) {
    auto answer = Client().Player(row.code, row.body);
    // A refusal still comes with HTTP status 200; the "error" key in the body is what tells it
    // from success, so a caller has to read the body.
    EXPECT_EQ(answer.status, 200) << row.what;
    EXPECT_TRUE(answer.json.is_object() && answer.json.contains("error")) << row.what;
  }
  // The refused requests must leave nothing behind: neither the uploads for 99 nor the bad nicks
  // for 1 may create an account.
  EXPECT_FALSE(server.FindAccount("99"));
  EXPECT_FALSE(server.FindAccount("1"));
}

TEST_F(PlayerService, AccountsArePerIdPlatformAndLanguage) {
  // Result 0 means the nick was registered; in the look-ups below, -1 means no account was found.
  auto reg = Client().Player(0, {{"google_id", "5"}, {"name", "MAREK"}, {"ios", 0}});
  EXPECT_EQ(reg.json["result"], 0);
  // A fresh nick has not chosen a profile.
  auto own = Client().Player(1, {{"google_id", "5"}, {"ios", 0}});
  EXPECT_EQ(own.json["name"], "MAREK");
  EXPECT_EQ(own.json["gender"], -1);
  EXPECT_EQ(own.json["avatar"], -1);
  // The same id on the other platform, and then in another language's folder, is a different
  // player.
  EXPECT_EQ(Client().Player(1, {{"google_id", "5"}, {"ios", 1}}).json["result"], -1);
  EXPECT_EQ(Client("zelmora_ru/").Player(1, {{"google_id", "5"}, {"ios", 0}}).json["result"], -1);
  // The same nick is free in another language.
  EXPECT_EQ(Client("zelmora_ru/")
                .Player(0, {{"google_id", "6"}, {"name", "MAREK"}, {"ios", 0}})
                .json["result"],
            0);

  Client().Player(8, {{"google_id", "5"}, {"ios", 0}, {"facebook_id", "fb-5"}});
  Client().Player(9, {{"google_id", "5"}, {"ios", 0}, {"device_id", "token-5"}});
  // The two replies above are not checked, so the stored account has to show that both values were
  // kept.
  auto kept = server.FindAccount("5");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->facebook_id, "fb-5");
  EXPECT_EQ(kept->device_id, "token-5");
}

}  // namespace
}  // namespace zel::test
