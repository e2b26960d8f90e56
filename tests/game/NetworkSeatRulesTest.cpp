// What an online seat posts for each finished action, and when the moves the server holds
// make a remote seat's whole turn.
#include <gtest/gtest.h>

#include "game/MovePosting.h"
#include "game/RemoteTurn.h"
#include "game/SeatActionState.h"

namespace zel {
namespace {

namespace S = SeatActionState;
using json = nlohmann::json;

// The value is 100 for every piece, so rows differ by id and cash type alone. A posted move
// carries just the id as its result, while the waiting slot keeps the whole record.
json Piece(int id, int cash_type) {
  return {{"type", id}, {"cash_type", cash_type}, {"value", 100}};
}

// MoveToPost returns the move and also changes the waiting piece it is handed, so each row checks
// both. A cash or hint landing posts nothing yet: the piece is held until the consonant comes, and
// both go out as one state 5 move, such as piece 3 with "L". The bankrupt, minus and lose-turn
// pieces take no consonant, so they post at once with letter -1.
TEST(MovePosting, TheTable) {
  const json cash = Piece(3, 1), hint = Piece(14, 5), bankrupt = Piece(16, 2), minus = Piece(17, 3),
             minus_cash = Piece(12, 4), lose = Piece(15, 6);
  const struct {
    const char* what;
    int state;
    json result;
    int spinned;
    json waiting_before;
    json posted;  // null: nothing
    json waiting_after;
  } rows[] = {
      {"vowel", S::VowelPicked, "A", 0, nullptr, {{"state", 2}, {"result", "A"}}, nullptr},
      {"right solution",
       S::SolutionSubmitted,
       1,
       0,
       nullptr,
       {{"state", 4}, {"result", "ALA MA KOTA"}},
       nullptr},
      {"wrong solution",
       S::SolutionSubmitted,
       0,
       0,
       nullptr,
       {{"state", 4}, {"result", "ZZZZZZZ"}},
       nullptr},
      {"bankrupt",
       S::WheelStopped,
       bankrupt,
       1,
       nullptr,
       {{"state", 5}, {"result", 16}, {"letter", -1}},
       nullptr},
      {"minus share",
       S::WheelStopped,
       minus,
       1,
       nullptr,
       {{"state", 5}, {"result", 17}, {"letter", -1}},
       nullptr},
      {"minus cash",
       S::WheelStopped,
       minus_cash,
       1,
       nullptr,
       {{"state", 5}, {"result", 12}, {"letter", -1}},
       nullptr},
      {"lose turn",
       S::WheelStopped,
       lose,
       1,
       nullptr,
       {{"state", 5}, {"result", 15}, {"letter", -1}},
       nullptr},
      {"cash waits", S::WheelStopped, cash, 1, nullptr, nullptr, cash},
      {"hint waits", S::WheelStopped, hint, 1, nullptr, nullptr, hint},
      {"a new spin replaces", S::WheelStopped, cash, 1, hint, nullptr, cash},
      {"consonant after a spin",
       S::ConsonantPicked,
       "L",
       1,
       cash,
       {{"state", 5}, {"result", 3}, {"letter", "L"}},
       nullptr},
      {"missed vowel's report", S::ConsonantPicked, "E", 1, nullptr, nullptr, nullptr},
      {"piece of an earlier turn", S::ConsonantPicked, "L", 0, cash, nullptr, cash},
      {"pass", S::TurnPassed, "", 0, nullptr, {{"state", 7}, {"result", ""}}, nullptr},
      {"spin request", S::SpinRequested, "", 0, nullptr, nullptr, nullptr},
      {"letter report closed", S::LetterReportClosed, "", 1, cash, nullptr, cash},
  };
  for (const auto& row : rows) {
    json waiting = row.waiting_before;
    // The last argument is what a right solution posts: result 1 sends "ALA MA KOTA", result 0
    // sends "ZZZZZZZ" instead. A held piece joins a consonant only while spinned is 1; with 0, "L"
    // posts nothing and the cash piece stays held.
    const json posted = MoveToPost(row.state, row.result, row.spinned, waiting, "ALA MA KOTA");
    EXPECT_EQ(posted, row.posted) << row.what;
    EXPECT_EQ(waiting, row.waiting_after) << row.what;
  }
}

MoveRecord Move(long long id, int turn, int state, json result, std::string letter = "") {
  return {id, turn, state, std::move(result), std::move(letter)};
}

// Reduces the replay to its states, so that a row can compare the whole order of steps at once.
std::vector<int> States(const RemoteTurn& t) {
  std::vector<int> out;
  for (const ReplayStep& s : t.steps) out.push_back(s.state);
  return out;
}

// The first predicate marks pieces that end the turn without a letter, such as 16; the second
// tells which ids are on the wheel, here all but 14. A turn is complete once the seat can't go on:
// "Z" is missed and ends it, while "L" is found with K and T still hidden, so more moves may
// follow.
TEST(RemoteTurnRules, Completeness) {
  // The board hides A and O, L, K and T ("ALA MA KOTA" with M shown).
  BoardNow board{{"A", "O"},
                 {"L", "K", "T"},
                 "ALA MA KOTA",
                 [](long long id) { return id == 12 || id == 13 || (id >= 15 && id <= 19); },
                 [](long long id) { return id != 14; }};
  const int R = S::ReplayStarted, T = S::TurnStarted;
  const struct {
    const char* what;
    std::vector<MoveRecord> moves;
    bool complete;
    std::vector<int> states;
    // The id of the last move the replay used, or 0 when it used none.
    long long last;
  } rows[] = {
      {"nothing yet", {}, false, {R, T}, 0},
      {"bankrupt", {Move(5, 1, 5, 16, "")}, true, {R, T, 5}, 5},
      {"cash piece without its consonant", {Move(5, 1, 5, 3, "")}, false, {R, T, 5}, 5},
      {"consonant found, more hidden", {Move(5, 1, 5, 3, "L")}, false, {R, T, 5, 6}, 5},
      {"consonant missed", {Move(5, 1, 5, 3, "Z")}, true, {R, T, 5, 6}, 5},
      {"consonant found, then another seat moved",
       {Move(5, 1, 5, 3, "L"), Move(6, 2, 7, "")},
       true,
       {R, T, 5, 6},
       5},
      {"vowel found", {Move(5, 1, 2, "A")}, false, {R, T, 2}, 5},
      {"vowel missed", {Move(5, 1, 2, "E")}, true, {R, T, 2}, 5},
      {"a consonant named as a vowel", {Move(5, 1, 2, "L")}, true, {R, T, 2}, 5},
      {"pass", {Move(5, 1, 7, "")}, true, {R, T, 7}, 5},
      {"solution", {Move(5, 1, 4, "ALA MA KOTA")}, true, {R, T, 4}, 5},
      {"older moves and other seats only",
       {Move(3, 1, 7, ""), Move(4, 0, 7, ""), Move(5, 2, 7, "")},
       false,
       {R, T},
       0},
      {"a move no device makes", {Move(5, 1, 9, "")}, true, {R, T, 9}, 5},
      {"a piece off the wheel", {Move(5, 1, 5, 14, "L")}, true, {R, T, 5}, 5},
      {"a gap in the ids", {Move(6, 1, 2, "A")}, true, {R, T, 7}, 0},
      {"the replay stops at the turn's end",
       {Move(5, 1, 7, ""), Move(6, 1, 2, "A")},
       true,
       {R, T, 7},
       5},
  };
  for (const auto& row : rows) {
    // Seat 1's turn is read from id 5 on, so moves 3 and 4 are ignored. If the list jumps to 6,
    // the hole is replayed as a pass (state 7) and move 6 stays unused, which leaves the last id
    // at 0. One state 5 move with a letter becomes two steps, 5 for the piece and 6 for the
    // consonant.
    RemoteTurn t = ReadRemoteTurn(row.moves, 1, 5, board);
    EXPECT_EQ(t.complete, row.complete) << row.what;
    EXPECT_EQ(States(t), row.states) << row.what;
    EXPECT_EQ(t.last_move_id, row.last) << row.what;
  }
  // The server's move holds only the text, so whether it is right comes from comparing it with the
  // board's sentence.
  RemoteTurn right = ReadRemoteTurn({Move(5, 1, 4, "ALA MA KOTA")}, 1, 5, board);
  EXPECT_EQ(right.steps.back().action_result, 1);
  RemoteTurn wrong = ReadRemoteTurn({Move(5, 1, 4, "ZZZZZZZ")}, 1, 5, board);
  EXPECT_EQ(wrong.steps.back().action_result, 0);
}

TEST(RemoteTurnRules, TheLastHiddenLetterEndsTheTurn) {
  // A vowel found, then a spin whose consonant is the last hidden letter: the game ends.
  BoardNow board{{"A"}, {"L"}, "ALA", [](long long) { return false; }};
  // The A found by move 1 has to count as uncovered when move 2 is read; otherwise L would not be
  // the last hidden letter and the turn would stay open. The piece id arrives here as the text
  // "3".
  RemoteTurn t = ReadRemoteTurn({Move(1, 0, 2, "A"), Move(2, 0, 5, "3", "L")}, 0, 1, board);
  EXPECT_TRUE(t.complete);
  EXPECT_EQ(States(t), (std::vector<int>{S::ReplayStarted, S::TurnStarted, 2, 5, 6}));
  EXPECT_EQ(t.steps[3].action_result, 3);  // the piece id as a whole number
  EXPECT_EQ(t.last_move_id, 2);
}

}  // namespace
}  // namespace zel
