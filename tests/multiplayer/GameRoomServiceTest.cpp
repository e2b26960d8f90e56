// The game-room service of the loopback server, which the online games are played through:
// rooms, turns by the completeness rules, de-duplicated moves and leaving players.
#include <gtest/gtest.h>

#include "multiplayer/GameRecord.h"
#include "server/GameServer.h"
#include "server/ScriptedClient.h"

namespace zel::test {
namespace {

using json = nlohmann::json;

// Googletest builds a new fixture for each test, so each one starts with its own server and no
// rooms. A room holds two players unless a test changes the rules, which lets the second join
// start the game.
struct GameRoomService : ::testing::Test {
  void SetUp() override {
    server.SetSentence("ALA MA#KOTA", "ZDANIE");
    server.SetRoomRules({.capacity = 2});
    ASSERT_TRUE(server.Start());
  }
  // Each request goes out through a new client, so the players are told apart by the google_id
  // sent with it and not by a connection.
  ScriptedClient Client() const { return ScriptedClient(server.port()); }
  json Join(const std::string& id, const std::string& name) {
    return Client()
        .Rooms(0, {{"google_id", id}, {"ios", 0}, {"gender", 1}, {"avatar", 3}, {"name", name}})
        .json;
  }
  // Asks for the current record of the room in `room`, as seen by the given player. `room` must be
  // set first, by StartRoom or by the test itself.
  json Poll(const std::string& id) {
    return Client().Rooms(2, {{"google_id", id}, {"ios", 0}, {"room_id", room}}).json;
  }
  // Uploads one move and returns the reply: result 0 means accepted, -2 refused. The reply is not
  // used to read the new state; the tests poll for that.
  json Move(const std::string& id, json upload) {
    return Client()
        .Rooms(1, {{"google_id", id}, {"ios", 0}, {"room_id", room}, {"moves", {upload}}})
        .json;
  }
  // Joins two players; "1" sits at seat 0.
  void StartRoom() {
    // Joining order decides the seats, so "1" must come first. The room id is stored before the
    // poll because Poll sends it, and that poll shows that one player alone does not start the
    // game.
    json first = Join("1", "ADAM");
    room = first["room_id"].get<int>();
    EXPECT_EQ(Poll("1")["start"], 0);
    json second = Join("2", "BEATA");
    EXPECT_EQ(second["room_id"], room);
    EXPECT_EQ(second["users"].size(), 2u);
  }

  GameServer server{"test-salt"};
  // Stays -1 until a join has returned a room id.
  int room = -1;
};

TEST_F(GameRoomService, AFullRoomStartsWithAValidRecordAndTheScrambledSentence) {
  StartRoom();
  json record = Poll("2");
  EXPECT_TRUE(ValidateInternetDataOneGame(record)) << record.dump();
  EXPECT_EQ(record["start"], 1);
  // user_turn is the seat of the player who asks, here "2" at seat 1, while turn is the seat that
  // may move. The same room therefore yields a different record for each player.
  EXPECT_EQ(record["user_turn"], 1);
  EXPECT_EQ(DecodeSentence(record["question"]["question"].get<std::string>()), "ALA MA#KOTA");
  EXPECT_EQ(ReadSeats(record)->size(), 2u);
  // A third player gets a room of their own.
  EXPECT_NE(Join("3", "CELINA")["room_id"], room);
  // Written out instead of using Poll, which would send the id of the existing room.
  EXPECT_EQ(Client().Rooms(2, {{"google_id", "1"}, {"ios", 0}, {"room_id", 999}}).json,
            json({{"result", -1}}));
}

// The rows form one game, so their order matters: each player is the one the row before left on
// turn. The sentence has A, L and M but no E or Z. M is in it, yet row six still loses the turn,
// because its result 14 is not accepted as a wheel result.
TEST_F(GameRoomService, TheTurnFollowsTheCompletenessRules) {
  StartRoom();
  const struct {
    const char* who;
    json upload;  // without move_id
    int turn_after;
  } moves[] = {
      {"1", {{"state", 2}, {"result", "A"}, {"turn", 0}}, 0},                  // vowel found
      {"1", {{"state", 5}, {"result", 3}, {"letter", "L"}, {"turn", 0}}, 0},   // consonant found
      {"1", {{"state", 2}, {"result", "E"}, {"turn", 0}}, 1},                  // vowel missed
      {"2", {{"state", 5}, {"result", 16}, {"letter", -1}, {"turn", 1}}, 0},   // bankrupt
      {"1", {{"state", 5}, {"result", 2}, {"letter", "Z"}, {"turn", 0}}, 1},   // consonant missed
      {"2", {{"state", 5}, {"result", 14}, {"letter", "M"}, {"turn", 1}}, 0},  // not on the wheel
      {"1", {{"state", 9}, {"result", ""}, {"turn", 0}}, 1},                   // no such move
      {"2", {{"state", 4}, {"result", "ZZZZZZZ"}, {"turn", 1}}, 0},            // wrong answer
      {"1", {{"state", 7}, {"turn", 0}}, 1},                                   // a pass
  };
  // Ids start at 1 and rise by one per move, as the server demands. After the nine rows id is 10,
  // which the solving move below uses.
  long long id = 1;
  for (const auto& m : moves) {
    json upload = m.upload;
    upload["move_id"] = id++;
    // Even a bankrupt, an unknown move or a wrong answer is accepted with 0. Such a move is stored
    // and ends the turn; it is not refused.
    EXPECT_EQ(Move(m.who, upload)["result"], 0) << upload.dump();
    EXPECT_EQ(Poll("1")["turn"], m.turn_after) << upload.dump();
  }
  // Every stored move carries a text letter, "" where none was named.
  json record = Poll("1");
  EXPECT_TRUE(ValidateInternetDataMoves(record));
  // Index 3 is the bankrupt, uploaded with the letter -1, and index 8 the pass, uploaded without
  // one. Both must be stored as text, or the record would fail the check on its moves.
  EXPECT_EQ(record["moves"][3]["letter"], "");
  EXPECT_EQ(record["moves"][8]["letter"], "");
  EXPECT_EQ(record["moves"][1]["letter"], "L");

  // The last row passed the turn to seat 1, so "2" may answer. The right sentence ends the game,
  // and winner then holds the seat number, not the player's id.
  json right = {{"state", 4}, {"result", "ALA MA#KOTA"}, {"turn", 1}, {"move_id", id}};
  EXPECT_EQ(Move("2", right)["result"], 0);
  record = Poll("2");
  EXPECT_EQ(record["finished"], 1);
  EXPECT_EQ(record["winner"], 1);
}

// A refused move must leave no trace: the same move_id 1 is used for both refusals and is still
// free when "1" sends it.
TEST_F(GameRoomService, RefusesOutOfTurnAndDropsRepeatedMoves) {
  StartRoom();
  json pass = {{"state", 7}, {"result", ""}, {"turn", 1}, {"move_id", 1}};
  json refused = Move("2", pass);  // seat 0 is on turn
  EXPECT_EQ(refused["result"], -2);
  pass["turn"] = 0;
  EXPECT_EQ(Move("2", pass)["result"], -2);  // a move in another seat's name
  EXPECT_EQ(Move("1", pass)["result"], 0);
  // By now the turn is at seat 1, so a plain turn check would refuse this repeat. It is answered
  // with 0 because its id is already stored, and the sender can carry on.
  EXPECT_EQ(Move("1", pass)["result"], 0);  // the re-send of a post whose answer was lost
  // Player, seat and turn are all right here, so the id alone causes the refusal: after move 1 the
  // server expects 2, not 5.
  json skip = {{"state", 7}, {"result", ""}, {"turn", 1}, {"move_id", 5}};
  EXPECT_EQ(Move("2", skip)["result"], -2);  // ids run without gaps
  json record = Poll("1");
  ASSERT_EQ(record["moves"].size(), 1u);
  // Had the repeat been applied as well, there would be two moves instead of one.
  EXPECT_EQ(record["turn"], 1);
}

// The player who leaves stays in the users list with connected 0, so the seat numbers of the
// others do not shift. Nothing is passed at that moment, since seat 0 is on turn.
TEST_F(GameRoomService, ALeavingSeatIsPassedWhenItsTurnComes) {
  StartRoom();
  Client().Rooms(3, {{"google_id", "2"}, {"ios", 0}, {"room_id", room}});
  json record = Poll("1");
  EXPECT_EQ(record["users"][1]["connected"], 0);
  // This pass hands the turn to the empty seat 1. The server then adds a pass for it with the next
  // id, 2, and the turn is back at 0, so the remaining player is not left waiting.
  Move("1", {{"state", 7}, {"result", ""}, {"turn", 0}, {"move_id", 1}});
  record = Poll("1");
  ASSERT_EQ(record["moves"].size(), 2u);
  EXPECT_EQ(record["moves"][1]["turn"], 1);
  EXPECT_EQ(record["moves"][1]["state"], 7);
  EXPECT_EQ(record["moves"][1]["move_id"], 2);
  EXPECT_EQ(record["turn"], 0);
  // The room closes when the last player leaves.
  Client().Rooms(3, {{"google_id", "1"}, {"ios", 0}, {"room_id", room}});
  EXPECT_EQ(Poll("1"), json({{"result", -1}}));
}

TEST_F(GameRoomService, AWaitingRoomFillsAfterItsWait) {
  // Replaces the fixture's rules before the first join, so the new room takes four seats and waits
  // one millisecond for players.
  server.SetRoomRules({.capacity = 4, .fill_after = std::chrono::milliseconds(1)});
  room = Join("1", "ADAM")["room_id"].get<int>();
  // Five milliseconds are well past the wait of one, so the next poll must find the room started.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  json record = Poll("1");
  EXPECT_EQ(record["start"], 1);
  ASSERT_EQ(record["users"].size(), 4u);
  // One player joined, so the other three seats were filled by the server; the last of them is
  // marked as not connected.
  EXPECT_EQ(record["users"][3]["connected"], 0);
}

TEST_F(GameRoomService, FacebookGamesOfLinkedFriends) {
  // The accounts link each google_id to a Facebook id. They must exist before the create request,
  // which names its players by Facebook id only.
  server.PutAccount("1", {.name = "ADAM", .facebook_id = "fb1"});
  server.PutAccount("2", {.name = "BEATA", .facebook_id = "fb2"});
  auto made = Client().Rooms(4, {{"google_id", "1"}, {"ios", 0}, {"users", {"fb1", "fb2"}}});
  ASSERT_TRUE(made.json.contains("room_id")) << made.json.dump();
  json list = Client().Rooms(5, {{"google_id", "2"}, {"ios", 0}}).json;
  EXPECT_TRUE(ValidateInternetDataFBListOfTables(list)) << list.dump();
  ASSERT_EQ(list["rooms"].size(), 1u);
  // Seats follow the order of the ids in the create request: fb1 sits at 0, and "2", who asks
  // here, at 1.
  EXPECT_EQ(list["rooms"][0]["user_turn"], 1);
  EXPECT_EQ(list["rooms"][0]["users"][0]["facebook_id"], "fb1");
  EXPECT_TRUE(
      Client().Rooms(4, {{"google_id", "1"}, {"users", {"fb1", "nobody"}}}).json.contains("error"));
  // Closing takes the game off the closer's list; the room goes once both have closed it.
  Client().Rooms(6, {{"google_id", "2"}, {"ios", 0}, {"room_id", made.json["room_id"]}});
  EXPECT_TRUE(Client().Rooms(5, {{"google_id", "2"}, {"ios", 0}}).json["rooms"].empty());
  EXPECT_EQ(Client().Rooms(5, {{"google_id", "1"}, {"ios", 0}}).json["rooms"].size(), 1u);
  Client().Rooms(6, {{"google_id", "1"}, {"ios", 0}, {"room_id", made.json["room_id"]}});
  EXPECT_TRUE(Client().Rooms(5, {{"google_id", "1"}, {"ios", 0}}).json["rooms"].empty());
  EXPECT_FALSE(server.FindRoom(made.json["room_id"].get<int>()));
}

}  // namespace
}  // namespace zel::test
