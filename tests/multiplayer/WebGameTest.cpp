// Two devices play one web-mode game through the loopback server, by touches.
#include "WebGameHarness.h"
#include "game/Player_Network.h"

namespace zel::test {
namespace {

using json = nlohmann::json;

// Both players search by touches; the server puts them into one room and both enter it.
int SearchAndEnter(WebGame& w) {
  w.SearchByTouch(*w.a);
  w.Step(30);
  w.SearchByTouch(*w.b);
  EXPECT_GE(
      w.Until([&] { return w.a->SceneName() == "Level" && w.b->SceneName() == "Level"; }, 20 * 60),
      0);
  w.Step(2);
  return w.a->globals().roomIdInternet;
}

TestGame& OnTurn(WebGame& w) {
  return Ctl(*w.a)->turn == 0 ? *w.a : *w.b;
}

// Both devices stand at the same turn with the same money and the same board.
void ExpectAgreement(WebGame& w, int turn) {
  ASSERT_GE(w.Until(
                [&] {
                  return Ctl(*w.a)->turn == turn && Ctl(*w.b)->turn == turn &&
                         HiddenCells(*w.a) == HiddenCells(*w.b);
                },
                30 * 60),
            0)
      << "turn " << turn << ": " << Ctl(*w.a)->turn << " / " << Ctl(*w.b)->turn << " "
      << HiddenCells(*w.a) << " " << HiddenCells(*w.b);
  EXPECT_EQ(SeatMoney(*w.a), SeatMoney(*w.b));
}

// The player on turn spins by touch and, when a consonant is due, taps `pick` (or the first
// hidden consonant when pick is ""). True when the turn goes on after it.
bool SpinAndPick(WebGame& w, TestGame& t, const std::string& pick) {
  w.TapOn(t, WhenShown<Spin_Button>(t));
  FlickWheel(t);
  const int turn = Ctl(t)->turn;
  EXPECT_GE(w.Until([&] { return !t.Find<Wheel>() || !t.Find<Wheel>()->active(); }, 30 * 60), 0);
  w.Until([&] { return t.Find<ConsonantsKeyboard>() || Ctl(t)->turn != turn; }, 120);
  ConsonantsKeyboard* kb = t.Find<ConsonantsKeyboard>();
  if (!kb) return false;
  EXPECT_GE(w.Until([&] { return !kb->animatingKeyboardSlideIn; }, 120), 0);
  const std::string letter =
      pick.empty() ? Ctl(t)->senetencePanel.get()->notGuessedConsonants.front() : pick;
  for (ConsonantPanel* key : SceneOf(t).All<ConsonantPanel>())
    if (key->character == letter) {
      w.Tap(t, key->x + key->key_w / 2, key->y + key->key_h / 2);
      break;
    }
  // The letter report comes and goes; a miss passes the turn.
  w.Until([&] { return Ctl(t)->turn != turn || t.Find<Solve_Button>(); }, 30 * 60);
  return Ctl(t)->turn == turn;
}

void Solve(WebGame& w, TestGame& t) {
  w.TapOn(t, WhenShown<Solve_Button>(t));
  TypeSolution(
      t, [&](const std::function<bool()>& pred, int max) { return w.Until(pred, max); },
      [&](double x, double y) { w.Tap(t, x, y); });
}

TEST(WebGame, TwoDevicesPlayAGameToItsEnd) {
  WebGame w;
  const long long bank_a = w.a->game().userPreferences().playerMoney;
  const long long bank_b = w.b->game().userPreferences().playerMoney;
  const int room = SearchAndEnter(w);
  ASSERT_EQ(w.a->SceneName(), "Level");
  ASSERT_EQ(w.b->SceneName(), "Level");
  EXPECT_EQ(w.b->globals().roomIdInternet, room);
  EXPECT_EQ(w.a->globals().webModeSentence, "ALA MA KOTA");
  ASSERT_NE(dynamic_cast<Player_Network_Local*>(Ctl(*w.a)->Seat(0)), nullptr);
  ASSERT_NE(dynamic_cast<Player_Network_Remote*>(Ctl(*w.a)->Seat(1)), nullptr);
  ASSERT_NE(dynamic_cast<Player_Network_Remote*>(Ctl(*w.b)->Seat(0)), nullptr);
  ASSERT_NE(dynamic_cast<Player_Network_Local*>(Ctl(*w.b)->Seat(1)), nullptr);
  ExpectAgreement(w, 0);

  // Adam names a consonant the sentence lacks, when his spin asks for one: the turn passes.
  SpinAndPick(w, *w.a, "Z");
  ExpectAgreement(w, 1);

  // The players spin in turn until one finds a letter (the other device sees that turn
  // only once it is complete); that player then solves.
  for (int guard = 0; guard < 8; ++guard) {
    TestGame& t = OnTurn(w);
    const int next = 1 - Ctl(t)->turn;
    if (SpinAndPick(w, t, "")) break;
    ExpectAgreement(w, next);
  }
  TestGame& solver = OnTurn(w);
  TestGame& other = &solver == w.a.get() ? *w.b : *w.a;
  const int solver_seat = Ctl(solver)->turn;
  const long long won = Ctl(solver)->Seat(solver_seat)->currentMoney;
  Solve(w, solver);
  ASSERT_GE(w.Until([&] { return Ctl(*w.a)->game_finished == 1 && Ctl(*w.b)->game_finished == 1; },
                    30 * 60),
            0);
  // The solver typed the sentence; the other device uncovered it with the replay.
  EXPECT_EQ(HiddenCells(other), std::string(HiddenCells(other).size(), '0'));
  EXPECT_EQ(SeatMoney(*w.a), SeatMoney(*w.b));
  EXPECT_NE(solver.Find<Win_Panel>(), nullptr);

  // The winner's bank takes the game's money and the bonus; the other one's stays.
  const long long solver_bank = &solver == w.a.get() ? bank_a : bank_b;
  const long long other_bank = &solver == w.a.get() ? bank_b : bank_a;
  EXPECT_EQ(solver.game().userPreferences().playerMoney, solver_bank + won + 300);
  EXPECT_EQ(other.game().userPreferences().playerMoney, other_bank);

  // The server holds every move once, numbered from 1 without a gap.
  const std::vector<long long> ids = MoveIds(w.server, room);
  ASSERT_FALSE(ids.empty());
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<long long>(i) + 1);
  EXPECT_EQ(w.server.FindRoom(room)->finished, 1);
  EXPECT_EQ(w.server.FindRoom(room)->winner, solver_seat);
}

}  // namespace
}  // namespace zel::test
