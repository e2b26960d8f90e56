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
