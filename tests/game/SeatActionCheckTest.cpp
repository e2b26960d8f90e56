// The controller's checked entry refuses what the turn and the rules do not allow: a
// refused action changes no money, no cell and no turn, and leaves one log line.
#include <gtest/gtest.h>

#include <functional>

#include "GameRoomFixture.h"

namespace zel::test {
namespace {

using Kind = SeatAction::Kind;

// Gives the first cash piece in wheel order, taken from the controller's own wheel_values, so a
// landing reported with it names a piece this wheel holds. A wheel with no cash piece gives a null
// record.
Record CashPiece(Game_Controller& c) {
  for (const Record& piece : c.wheel_values)
    if (CashTypeOf(piece) == CashType::Wheel_Cash) return piece;
  return nullptr;
}

// What a refusal must leave as it was, copied by value so later changes in the room cannot reach
// it. The log_lines count is the exception: it has to grow by exactly one.
struct Snapshot {
  std::vector<long long> money;
  std::vector<int> guessed;
  std::vector<std::string> used;
  int turn = 0;
  size_t log_lines = 0;
};

Snapshot Take(Room& room) {
  Snapshot s;
  for (size_t i = 0; i < room.ctl().players.size(); ++i)
    s.money.push_back(room.seat(static_cast<int>(i)).currentMoney);
  for (SentenceSlot* cell : room.board().Cells()) s.guessed.push_back(cell->isGuessed);
  s.used = room.board().usedCharacters;
  s.turn = room.ctl().turn;
  s.log_lines = room.game().log.Lines().size();
  return s;
}

// Each case gets a fresh room, is brought to the state where one rule applies, and then reports a
// single action that this rule must refuse.
TEST(SeatActionCheck, RefusesWhatTheTurnAndTheRulesDoNotAllow) {
  struct Case {
    const char* rule;
    bool multiplayer;
    std::function<void(Room&)> before;  // puts the turn where the rule bites
    int seat;                           // who reports
    std::function<SeatAction(Room&)> action;
    const char* why;  // what the log line names
  };
  auto none = [](Room&) {};
  // Money and the buy-vowel flag are both in order here, so a refusal after it comes from a later
  // rule about the vowel itself.
  auto rich = [](Room& r) {
    r.seat(0).currentMoney = 1000;
    r.ctl().active_buy_vowel_button = 1;
  };
  // Lands through the seat's own Act, which must accept it, and so leaves a piece waiting for its
  // consonant. A failed ASSERT in here leaves only this lambda; the test body goes on.
  auto landed = [](Room& r) {
    ASSERT_TRUE(r.seat(0).Act(SeatAction::Of(Kind::WheelStopped, CashPiece(r.ctl()))));
  };
  // The result is captured by copy because the returned function is called long after the argument
  // is gone.
  auto act = [](Kind k, const Record& result = "") {
    return [k, result](Room&) { return SeatAction::Of(k, result); };
  };
  const std::vector<Case> cases = {
      {"a seat not on turn", true, none, 1, act(Kind::TurnPassed), "not on turn"},
      {"a keyboard closing from a seat not on turn", true, none, 1, act(Kind::VowelsKeyboardClosed),
       "not on turn"},
      {"anything once the game is over", true, [](Room& r) { r.ctl().game_finished = 1; }, 0,
       act(Kind::TurnPassed), "game is over"},
      {"a second spin in a multiplayer turn", true, [](Room& r) { r.ctl().show_spin_button = 0; },
       0, act(Kind::SpinRequested), "no spin is left"},
      {"a spin while the landed piece waits for its consonant", false, landed, 0,
       act(Kind::SpinRequested), "consonant is due"},
      {"a piece that is not on this wheel", false, none, 0,
       act(Kind::WheelStopped, Piece(CashType::Wheel_Cash, 123456)), "not on this wheel"},
      {"a consonant without a landed piece", false, none, 0, act(Kind::ConsonantPicked, "K"),
       "no landed piece"},
      {"a consonant not in the alphabet", false, landed, 0, act(Kind::ConsonantPicked, "Q"),
       "not a consonant: Q"},
      {"a vowel named as a consonant", false, landed, 0, act(Kind::ConsonantPicked, "A"),
       "not a consonant: A"},
      {"a used consonant", false,
       [&](Room& r) {
         // The piece has to land first, or the refusal would be for the missing piece. K is then
         // uncovered straight on the board, which makes it used while the piece still waits.
         landed(r);
         r.board().letterToUncover = "K";
         r.board().UncoverLetter();
       },
       0, act(Kind::ConsonantPicked, "K"), "letter is used: K"},
      {"buying a vowel while buy-vowel is off", false,
       [](Room& r) {
         // With money in hand, the flag alone stands in the way.
         r.seat(0).currentMoney = 1000;
         r.ctl().active_buy_vowel_button = 0;
       },
       0, act(Kind::BuyVowelRequested), "buying a vowel is off"},
      {"a vowel without the money", false, [](Room& r) { r.ctl().active_buy_vowel_button = 1; }, 0,
       act(Kind::VowelPicked, "A"), "not enough money"},
      {"a second vowel in a multiplayer turn", true,
       [&](Room& r) {
         rich(r);
         r.seat(0).boughtVowel = 1;
       },
       0, act(Kind::VowelPicked, "A"), "one vowel a turn"},
      {"a consonant named as a vowel", false, rich, 0, act(Kind::VowelPicked, "K"),
       "not a vowel: K"},
      {"a used vowel", false,
       [&](Room& r) {
         rich(r);
         // Marks O as used without uncovering a cell; the list alone must be enough for the
         // refusal.
         r.board().usedCharacters.push_back("O");
       },
       0, act(Kind::VowelPicked, "O"), "letter is used: O"},
      {"a solution while not solving", false, none, 0, act(Kind::SolutionSubmitted, 1),
       "not solving"},
      {"a solution that is neither right nor wrong", false,
       [](Room& r) { ASSERT_TRUE(r.seat(0).Act(SeatAction::Of(Kind::SolveRequested))); }, 0,
       act(Kind::SolutionSubmitted, "yes"), "right (1) or wrong (0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    RoomSetup setup;
    if (c.multiplayer)
      setup.players = SeatEntries(2);
    else
      setup.bot_type = BotType::Boss;
    Room room(setup);
    ASSERT_EQ(room.ctl().turn, 0);
    c.before(room);
    // Taken after the preparation, so the changes and log lines of an accepted landing or solve
    // request are not counted against the refusal.
    const Snapshot was = Take(room);
    Player& seat = room.seat(c.seat);
    const int state = seat.state;
    // The seat comes from the case and not from the turn: seat 1 reports here while the turn is 0.
    EXPECT_FALSE(room.ctl().TakeSeatAction(seat, c.action(room)));
    const Snapshot now = Take(room);
    EXPECT_EQ(now.money, was.money);
    EXPECT_EQ(now.guessed, was.guessed);
    EXPECT_EQ(now.used, was.used);
    EXPECT_EQ(now.turn, was.turn);
    EXPECT_EQ(seat.state, state);
    // Must hold before going on, since back() below has to be the line this refusal wrote.
    ASSERT_EQ(now.log_lines, was.log_lines + 1);
    const std::string& line = room.game().log.Lines().back();
    EXPECT_NE(line.find("may not take the action"), std::string::npos) << line;
    // Ties the refusal to the expected rule; an action turned down for another reason fails here.
    EXPECT_NE(line.find(c.why), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace zel::test
