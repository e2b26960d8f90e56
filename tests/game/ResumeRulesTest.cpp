#include <gtest/gtest.h>

#include "GameRoomFixture.h"
#include "core/UserPreferences.h"
#include "game/SentenceSlot.h"
#include "game/Win_Panel.h"

namespace zel::test {
namespace {

using json = nlohmann::json;
namespace S = SeatActionState;

json Spin(long long id, int seat, long long piece, const char* letter) {
  return {{"move_id", id},
          {"turn", seat},
          {"state", S::WheelStopped},
          {"action_result", piece},
          {"letter", letter}};
}
json Vowel(long long id, int seat, const char* vowel) {
  return {{"move_id", id},
          {"turn", seat},
          {"state", S::VowelPicked},
          {"action_result", vowel},
          {"letter", -1}};
}
json Solve(long long id, int seat, int solved) {
  return {{"move_id", id},
          {"turn", seat},
          {"state", S::SolutionSubmitted},
          {"action_result", solved},
          {"letter", -1}};
}

// The letters of "ALA MA KOTA I PSA" still hidden, in board order without repeats.
std::string HiddenLetters(Room& room) {
  std::string out;
  for (SentenceSlot* cell : room.board().Cells())
    if (cell->hidden() && out.find(cell->character) == std::string::npos) out += cell->character;
  return out;
}

// What a reopened game looks like, by the moves the server holds. This phone sits where
// "user_turn" says, the friend in the other seat. The buttons' flags follow the rebuild's
// rules: after a turn of mine that is over, buying a vowel stays allowed when I could pay
// (the flag only matters again once the turn comes back, and StartNextTurn sets it then).
TEST(ResumeRulesTest, RecordsRebuildTurnMoneyLettersAndFlags) {
  struct Case {
    const char* what;
    int turn, user_turn;
    json moves;
    int want_turn, want_move_id;
    std::vector<long long> want_money;  // before the vowels bought
    int vowels_bought;                  // by this phone's player, each at the vowel price
    std::string hidden;
    int spin, buy_vowel;  // the controller's flags once the room is rebuilt
  } cases[] = {
      {"no moves, my turn", 0, 0, json::array(), 0, 1, {0, 0}, 0, "ALMKOTIPS", 1, 0},
      {"no moves, the friend's turn", 1, 0, json::array(), 1, 1, {0, 0}, 0, "ALMKOTIPS", 1, 0},
      {"no moves, I sit second", 1, 1, json::array(), 1, 1, {0, 0}, 0, "ALMKOTIPS", 1, 0},
      {"I spun and found K: still my turn, no second spin",
       0,
       0,
       json::array({Spin(1, 0, 3, "K")}),
       0,
       2,
       {500, 0},
       0,
       "ALMOTIPS",
       0,
       1},
      {"then I bought A: no second vowel either",
       0,
       0,
       json::array({Spin(1, 0, 3, "K"), Vowel(2, 0, "A")}),
       0,
       3,
       {500, 0},
       1,
       "LMOTIPS",
       0,
       0},
      {"a vowel that is not there ends my turn",
       1,
       0,
       json::array({Spin(1, 0, 3, "K"), Vowel(2, 0, "E")}),
       1,
       3,
       {500, 0},
       1,
       "ALMOTIPS",
       1,
       1},
      {"a bankrupt ends my turn",
       1,
       0,
       json::array({Spin(1, 0, 3, "K"), Spin(2, 0, 16, "-1")}),
       1,
       3,
       {0, 0},
       0,
       "ALMOTIPS",
       1,
       0},
      {"minus cash beyond the money leaves 0",
       1,
       0,
       json::array({Spin(1, 0, 3, "T"), Spin(2, 0, 13, "-1")}),
       1,
       3,
       {0, 0},
       0,
       "ALMKOIPS",
       1,
       0},
      {"minus 50 percent halves, rounded down",
       1,
       0,
       json::array({Spin(1, 0, 1, "T"), Spin(2, 0, 3, "L"), Spin(3, 0, 17, "-1")}),
       1,
       4,
       {300, 0},
       0,
       "AMKOIPS",
       1,
       1},
      {"a hint spin's consonant shows and pays nothing",
       0,
       0,
       json::array({Spin(1, 0, 14, "S")}),
       0,
       2,
       {0, 0},
       0,
       "ALMKOTIP",
       0,
       0},
      {"the friend's moves since mine are left to the replay",
       1,
       0,
       json::array({Spin(1, 0, 3, "Z"), Spin(2, 1, 3, "K"), Spin(3, 1, 3, "T")}),
       1,
       2,
       {0, 0},
       0,
       "ALMKOTIPS",
       1,
       0},
      {"two of the friend's turns: the first is replayed from its start",
       0,
       1,
       json::array({Spin(1, 1, 3, "K"), Spin(2, 1, 16, "-1"), Spin(3, 0, 3, "T")}),
       0,
       3,
       {0, 0},
       0,
       "ALMOTIPS",
       1,
       0},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoomSetup setup;
    setup.room_id = 7;
    setup.players = SeatEntries(2);
    setup.reconnect = {{"room_id", 7},      {"turn", c.turn}, {"user_turn", c.user_turn},
                       {"time_left", 5000}, {"finished", 0},  {"moves", c.moves}};
    Room room(setup);
    Game_Controller& ctl = room.ctl();
    EXPECT_EQ(ctl.turn, c.want_turn);
    EXPECT_EQ(room.game().globals.InternetMoveId, c.want_move_id);
    std::vector<long long> want = c.want_money;
    want[0] -= static_cast<long long>(c.vowels_bought) * ctl.vowel_price;
    EXPECT_EQ((std::vector<long long>{room.seat(0).currentMoney, room.seat(1).currentMoney}), want);
    EXPECT_EQ(HiddenLetters(room), c.hidden);
    EXPECT_EQ(ctl.show_spin_button, c.spin);
    EXPECT_EQ(ctl.active_buy_vowel_button, c.buy_vowel);
    EXPECT_TRUE(room.game().globals.reconectData == nullptr) << "the record is let go";
    EXPECT_EQ(ctl.game_finished, 0);
  }
}

// A game this phone won by solving reopens as it ended, and the prize is not paid again.
TEST(ResumeRulesTest, AGameSolvedHereReopensFinishedWithoutPayingAgain) {
  RoomSetup setup;
  setup.room_id = 7;
  setup.players = SeatEntries(2);
  setup.reconnect = {
      {"room_id", 7},   {"turn", 0},
      {"user_turn", 0}, {"time_left", 5000},
      {"finished", 1},  {"moves", json::array({Spin(1, 0, 3, "K"), Solve(2, 0, 1)})}};
  Room room(setup);
  const long long saved = room.game().userPreferences().playerMoney;
  room.t->Frame(120);
  EXPECT_EQ(room.ctl().game_finished, 1);
  EXPECT_TRUE(room.t->Find<Win_Panel>());
  EXPECT_EQ(room.seat(0).currentMoney, 500);
  EXPECT_EQ(room.seat(0).isYourTurn, 0);
  EXPECT_EQ(room.seat(1).isYourTurn, 0);
  EXPECT_EQ(room.game().userPreferences().playerMoney, saved);
  for (SentenceSlot* cell : room.board().Cells())
    EXPECT_EQ(cell->drawLetter, 1) << "the whole sentence shows";
}

}  // namespace
}  // namespace zel::test
