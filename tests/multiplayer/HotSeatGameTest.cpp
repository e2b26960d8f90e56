#include <gtest/gtest.h>

#include "GameRoomTouches.h"
#include "core/UserPreferences.h"
#include "game/Start_Button.h"
#include "game/Timer.h"

namespace zel::test {
namespace {

// The hand-over screen of the seat on turn is tapped once fully shown; its timer comes.
Timer* HandOverTurn(TestGame& t) {
  TapOn(t, WhenShown<Start_Button>(t));
  // The last turn's timer may still be sliding away: the new one is the one not leaving.
  auto current = [&]() -> Timer* {
    for (Timer* timer : t.game().engine.scene().All<Timer>())
      if (!timer->sliding_out) return timer;
    return nullptr;
  };
  EXPECT_GE(t.RunUntil([&] { return current() && !t.Find<Start_Button>(); }, 120), 0);
  return current();
}

// Taps a place of the win panel's button row, given from the view's bottom edge.
void TapEndButton(TestGame& t, double x, double above_bottom) {
  t.Frame(90);  // the panel has come up
  const View& v = SceneOf(t).view();
  t.Tap(x, v.y + v.h - above_bottom);
}

TEST(HotSeatGame, ThreePlayersPlayByTouchAndBackReopensTheMenu) {
  TestGame t(PhoneMapOptions());
  EnterWorld(t, 1, 5);
  const long long bank = t.game().userPreferences().playerMoney;
  OpenHotSeatSetup(t);
  ToggleSeat(t, 2);  // green: a third player
  TapOn(t, t.Find<HotseatConfirm>());
  ASSERT_GE(t.RunUntilScene("Level", 120), 0);

  Game_Controller* c = Ctl(t);
  ASSERT_EQ(c->players.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(c->Seat(i)->id_player, i);
    EXPECT_EQ(c->Seat(i)->name, "GRACZ " + std::to_string(i + 1));
  }

  // Player 1: the hand-over ignores a tap until it is fully shown.
  ASSERT_EQ(c->turn, 0);
  Start_Button* hand = t.Find<Start_Button>();
  ASSERT_NE(hand, nullptr);
  ASSERT_LT(hand->fade, 1);
  TapOn(t, hand);
  t.Frame(30);
  EXPECT_FALSE(hand->leaving());
  EXPECT_EQ(t.Find<Timer>(), nullptr);
  Timer* timer = HandOverTurn(t);
  ASSERT_NE(timer, nullptr);
  EXPECT_GT(timer->CurrentTime, 44.9);
  EXPECT_NE(t.Find<Spin_Button>(), nullptr);
  // Nothing done: the time runs out and the turn passes.
  const int waited = t.RunUntil([&] { return c->turn == 1; }, 46 * 60);
  EXPECT_NEAR(waited, 45 * 60, 10);
  for (Action_Background_Button* b : SceneOf(t).All<Action_Background_Button>())
    EXPECT_TRUE(b->hide);
  t.Frame();
  EXPECT_EQ(t.CountOf<Action_Background_Button>(), 0);

  // Player 2 spins: the timer stands still while the wheel shows.
  timer = HandOverTurn(t);
  ASSERT_NE(timer, nullptr);
  TapOn(t, WhenShown<Spin_Button>(t));
  Wheel* wheel = t.Find<Wheel>();
  ASSERT_NE(wheel, nullptr);
  const double left = timer->CurrentTime;
  FlickWheel(t);
  ASSERT_GE(t.RunUntil([&] { return t.Find<Wheel>() == nullptr; }, 30 * 60), 0);
  // Not a second went while the wheel showed: at most the frame in which it went away.
  EXPECT_NEAR(timer->CurrentTime, left, 1.0 / 60 + 1e-9);
  EXPECT_LE(timer->CurrentTime, left);
  // Whatever the piece, the turn ends by it or by the timer.
  ASSERT_GE(t.RunUntil([&] { return c->turn == 2; }, 46 * 60), 0);

  // Player 3 solves.
  HandOverTurn(t);
  SolveByTyping(t);
  EXPECT_EQ(c->game_finished, 1);
  EXPECT_EQ(t.game().userPreferences().playerMoney, bank);

  // Rematch: the same three players again.
  Handle<Game_Controller> first(c);
  TapEndButton(t, 495, 92);
  ASSERT_GE(t.RunUntil([&] { return !first.get() && Ctl(t); }, 120), 0);
  c = Ctl(t);
  ASSERT_EQ(c->players.size(), 3u);
  EXPECT_EQ(c->Seat(2)->name, "GRACZ 3");
  EXPECT_EQ(c->Seat(2)->id_player, 2);
  HandOverTurn(t);
  SolveByTyping(t);

  // Back: the map with the multiplayer menu standing at the mode selection.
  TapEndButton(t, 226, 92);
  ASSERT_GE(t.RunUntilScene("world_1", 120), 0);
  t.Frame();
  MultiPlayerMenu* m = Menu(t);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->x, 0);
  EXPECT_EQ(t.CountOf<MultiplayerModeButton>(), 3);
  EXPECT_EQ(t.Find<MultiPlayerButton>()->pressedAlphaTarget, 1);
  EXPECT_EQ(t.Find<SinglePlayerButton>()->pressedAlphaTarget, 0);
  EXPECT_EQ(t.globals().OpenRoomWithMultiplayerMenu, 0);
  EXPECT_EQ(EventCount(t, "Kolo Zelmory", "Rywalizacja"), 2);
  EXPECT_EQ(t.game().userPreferences().playerMoney, bank);
}

}  // namespace
}  // namespace zel::test
