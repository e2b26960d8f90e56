// The game-room records as they come off the wire: sentence descrambling, the one-game and
// games-list checks, and the readers that turn record values into numbers in range.
#include <gtest/gtest.h>

#include <functional>

#include "multiplayer/GameRecord.h"
#include "platform/Crypto.h"

namespace zel {
namespace {

using json = nlohmann::json;

// Builds the wire form of a sentence: Base64 first, then each two neighbouring bytes swapped. The
// swap is its own inverse, so a reader swaps again and then decodes. "abc" is "YWJj" in Base64 and
// "WYjJ" after the swap.
std::string Scramble(std::string_view sentence) {
  return SwapBytePairs(Base64Encode(sentence));
}

// Most of these sentences hold multi-byte UTF-8 characters. They survive because Base64 turns them
// into plain ASCII before the swap, so no character is ever split by it.
TEST(DecodeSentence, RoundTripsInEveryAlphabet) {
  const char* sentences[] = {
      "ZAŻÓŁĆ GĘŚLĄ#JAŹŃ",        // Polish
      "AÇÃO É ÓTIMA, NÃO?",       // Portuguese
      "ČEŠĆE ĐAK ǅEP Ǉ Ǌ",        // Croatian, with the digraph letters
      "СЪЕШЬ ЖЕ ЕЩЁ#ЭТИХ БУЛОК",  // Russian
      "",
      "A",
  };
  for (const char* s : sentences) {
    EXPECT_EQ(DecodeSentence(Scramble(s)), s);
    // The checked reader returns an optional, so a caller can tell an empty sentence from a broken
    // text. DecodeSentence gives an empty string for both.
    EXPECT_EQ(DecodeSentenceChecked(Scramble(s)), std::optional<std::string>(s));
  }
  // The server's own example.
  EXPECT_EQ(Scramble("abc"), "WYjJ");
  EXPECT_EQ(DecodeSentence("WYjJ"), "abc");
}

// In "abcde" the pairs ab and cd are swapped and the e stays where it is. Padded Base64 has a
// length that is a multiple of four, so an odd length means a damaged text; the swap must still
// stay inside it.
TEST(DecodeSentence, PairSwapKeepsAnOddLastByte) {
  EXPECT_EQ(SwapBytePairs("abcde"), "badce");
  EXPECT_EQ(SwapBytePairs("a"), "a");
  EXPECT_EQ(SwapBytePairs(""), "");
}

TEST(DecodeSentence, BrokenTextsDecodeToNothing) {
  // The first two texts fail at the Base64 step, the others decode to bytes that then fail the
  // UTF-8 check. A reader that stopped after Base64 would let the last four through.
  const std::string broken[] = {
      "WYjJ=",                                // odd length: no base64 after the swap
      "W!jJ",                                 // outside the alphabet
      Scramble("\xff\xfe"),                   // base64 of bytes that are no UTF-8
      Scramble("\xc0\xaf"),                   // an overlong form
      Scramble("\xed\xa0\x80"),               // a surrogate
      Scramble(std::string("A\xe2\x82", 3)),  // cut in the middle of a character
  };
  for (const std::string& s : broken) {
    EXPECT_EQ(DecodeSentenceChecked(s), std::nullopt) << s;
    EXPECT_EQ(DecodeSentence(s), "") << s;
  }
}

// The smallest record the tests treat as valid, parsed anew on each call so that a test may change
// its copy freely. Each user's turn equals the user's place in the list, and action_result appears
// once as text and once as a number because both are accepted.
json ValidGame() {
  return json::parse(R"({
    "time_left": 40, "finished": 0, "user_turn": 1, "start": 1, "turn": 0, "winner": -1,
    "room_id": 17,
    "question": {"question": "WYjJ", "hint": "ABC"},
    "users": [
      {"name": "ALA", "gender": 2, "connected": 1, "score": 0, "turn": 0, "avatar": 3},
      {"name": "OLEK", "gender": 1, "connected": 1, "score": 0, "turn": 1, "avatar": 9}
    ],
    "moves": [
      {"letter": "", "turn": 0, "state": 2, "move_id": 1, "action_result": "A"},
      {"letter": "B", "turn": 0, "state": 5, "move_id": 2, "action_result": 4}
    ]
  })");
}

// Each row makes one change to a valid game, so a wrong verdict points at one rule. The check
// wants room_id to be present but leaves its type alone; whether the value is usable is decided
// later by ReadRoomId.
TEST(GameRecordCheck, EveryRule) {
  const struct {
    const char* what;
    std::function<void(json&)> change;
    bool valid;
  } rows[] = {
      {"as it is", [](json&) {}, true},
      {"extra keys",
       [](json& g) {
         g["extra"] = {1, 2};
       },
       true},
      {"empty users and moves", [](json& g) { g["users"] = g["moves"] = json::array(); }, true},
      {"room id as digits", [](json& g) { g["room_id"] = "17"; }, true},
      {"room id of any type", [](json& g) { g["room_id"] = json::object(); }, true},
      {"no facebook id needed", [](json& g) { g["users"][0].erase("facebook_id"); }, true},
      {"result as a number", [](json& g) { g["moves"][0]["action_result"] = 5; }, true},
      {"no room id", [](json& g) { g.erase("room_id"); }, false},
      {"time left as text", [](json& g) { g["time_left"] = "40"; }, false},
      {"no winner", [](json& g) { g.erase("winner"); }, false},
      {"start null", [](json& g) { g["start"] = nullptr; }, false},
      {"question no map", [](json& g) { g["question"] = "WYjJ"; }, false},
      {"no hint", [](json& g) { g["question"].erase("hint"); }, false},
      {"sentence a number", [](json& g) { g["question"]["question"] = 3; }, false},
      {"users a map", [](json& g) { g["users"] = json::object(); }, false},
      {"user no map", [](json& g) { g["users"][1] = "OLEK"; }, false},
      {"user name a number", [](json& g) { g["users"][0]["name"] = 1; }, false},
      {"user without score", [](json& g) { g["users"][1].erase("score"); }, false},
      {"user avatar as text", [](json& g) { g["users"][1]["avatar"] = "9"; }, false},
      {"no moves", [](json& g) { g.erase("moves"); }, false},
      {"move letter a number", [](json& g) { g["moves"][1]["letter"] = -1; }, false},
      {"move without letter", [](json& g) { g["moves"][0].erase("letter"); }, false},
      {"move id as text", [](json& g) { g["moves"][0]["move_id"] = "1"; }, false},
      {"move without result", [](json& g) { g["moves"][0].erase("action_result"); }, false},
      {"move result null", [](json& g) { g["moves"][0]["action_result"] = nullptr; }, false},
      {"move result a list", [](json& g) { g["moves"][0]["action_result"] = {1}; }, false},
  };
  for (const auto& row : rows) {
    json game = ValidGame();
    row.change(game);
    EXPECT_EQ(ValidateInternetDataOneGame(game), row.valid) << row.what;
  }
  // Besides a broken game, the check must refuse a reply that is no game at all. {"result": -1} is
  // what the room service answers for a room it does not know.
  EXPECT_FALSE(ValidateInternetDataOneGame(json::array()));
  EXPECT_FALSE(ValidateInternetDataOneGame(json::parse(R"({"result": -1})")));
}

// One bad game makes the whole list invalid, while a list without games is fine. The "rooms" key
// must hold an array: a single game placed there directly is refused.
TEST(GameRecordCheck, GamesLists) {
  json bad = ValidGame();
  bad["moves"][0].erase("letter");
  // In nlohmann::json a braced list becomes a map when every element is a pair starting with a
  // string, otherwise an array. So {{"rooms", ...}} builds a map here, and json::array spells out
  // the row whose top level is a list.
  const struct {
    json list;
    bool valid;
  } rows[] = {
      {{{"rooms", json::array()}}, true},
      {{{"rooms", {ValidGame(), ValidGame()}}}, true},
      {{{"rooms", {ValidGame(), bad}}}, false},
      {{{"rooms", ValidGame()}}, false},
      {json::object(), false},
      {json::array({ValidGame()}), false},
  };
  for (const auto& row : rows) EXPECT_EQ(ValidateInternetDataFBListOfTables(row.list), row.valid);
}

// 17, "17" and 17.0 all read as 17, but digits with a tail, fractions and negative numbers give
// nullopt. 4294967296 is 2 to the power 32: cut down to 32 bits it would become 0, which is a
// valid room id, so the range must be checked before narrowing.
TEST(GameRecordReaders, RoomIdsAreWholeNumbersInRange) {
  const struct {
    json value;
    std::optional<int> id;
  } rows[] = {
      {17, 17},
      {"17", 17},
      {17.0, 17},
      {0, 0},
      {-1, std::nullopt},
      {"1x", std::nullopt},
      {2.5, std::nullopt},
      {4294967296LL, std::nullopt},
      {nullptr, std::nullopt},
  };
  for (const auto& row : rows)
    EXPECT_EQ(ReadRoomId(json{{"room_id", row.value}}), row.id) << row.value.dump();
  EXPECT_EQ(ReadRoomId(json::object()), std::nullopt);
}

// A user's turn must equal the index in the list, because seats are then looked up by that number.
// With users[1] saying 0 or 7 the whole list is refused, not just that user.
TEST(GameRecordReaders, SeatsMustBeNumberedByPosition) {
  auto seats = ReadSeats(ValidGame());
  ASSERT_TRUE(seats);
  ASSERT_EQ(seats->size(), 2u);
  EXPECT_EQ((*seats)[1].name, "OLEK");
  EXPECT_EQ((*seats)[1].gender, 1);
  EXPECT_EQ((*seats)[1].avatar, 9);

  const std::function<void(json&)> refused[] = {
      [](json& g) { g["users"][1]["turn"] = 0; },
      [](json& g) { g["users"][1]["turn"] = 7; },
      [](json& g) { g["users"][1]["name"] = 7; },
      [](json& g) { g["users"] = json::array(); },
      [](json& g) { g["users"][0]["name"] = std::string(200, 'A'); },
      [](json& g) {
        // The added users carry the turns 2, 3 and 4 that fit their places, so it is not the
        // numbering that gets this list of five refused.
        for (int i = 2; i < 5; ++i) g["users"].push_back({{"name", "X"}, {"turn", i}});
      },
  };
  for (const auto& change : refused) {
    json game = ValidGame();
    change(game);
    EXPECT_EQ(ReadSeats(game), std::nullopt) << game["users"].dump();
  }
  // A portrait index past the lists or an unknown gender cannot point anywhere wrong.
  json odd = ValidGame();
  odd["users"][0]["avatar"] = 99;
  odd["users"][0]["gender"] = 7;
  auto read = ReadUsers(odd);
  ASSERT_TRUE(read);
  // Here the value is replaced and the user kept, unlike the refusals above: avatar 99 becomes 0
  // and gender 7 becomes 2.
  EXPECT_EQ((*read)[0].avatar, 0);
  EXPECT_EQ((*read)[0].gender, 2);
}

// Unlike the seats, a bad move costs only itself: the reader skips it and keeps the rest in order.
// It is also more lenient than the one-game check, since the first added move has no action_result
// and a text id, yet is kept.
TEST(GameRecordReaders, MovesKeepOnlyWellFormedEntries) {
  json game = ValidGame();
  game["moves"].push_back({{"letter", -1}, {"turn", 1}, {"state", 7}, {"move_id", "3"}});
  game["moves"].push_back({{"turn", 9}, {"state", 7}, {"move_id", 4}});    // no such seat
  game["moves"].push_back({{"turn", 1}, {"state", 7}, {"move_id", 2.5}});  // no whole id
  game["moves"].push_back({{"turn", 1}, {"state", "x"}, {"move_id", 5}});  // no state
  game["moves"].push_back("junk");
  auto moves = ReadMoves(game);
  ASSERT_TRUE(moves);
  // Two moves come from ValidGame and one from the five added entries; the other four are dropped.
  // The assertion also guards the indexing below.
  ASSERT_EQ(moves->size(), 3u);
  EXPECT_EQ((*moves)[1].letter, "B");
  EXPECT_EQ((*moves)[1].action_result, 4);
  EXPECT_EQ((*moves)[2].move_id, 3);
  EXPECT_EQ((*moves)[2].letter, "");  // -1: no consonant
  // A missing "moves" key, or one that holds a map, gives nullopt, so a caller can tell a reply
  // without a move list from a list whose entries were all dropped.
  EXPECT_EQ(ReadMoves(json::parse(R"({"result": -1})")), std::nullopt);
  EXPECT_EQ(ReadMoves(json::parse(R"({"moves": {}})")), std::nullopt);
}

}  // namespace
}  // namespace zel
