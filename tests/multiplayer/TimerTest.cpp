#include <gtest/gtest.h>

#include "MultiplayerHarness.h"
#include "core/SceneCovers.h"
#include "game/ActionButtons.h"
#include "game/Action_Background.h"
#include "game/ConsonantsKeyboard.h"
#include "game/GameRoomFixture.h"
#include "game/SolvingKeyboard.h"
#include "game/Start_Button.h"
#include "game/Timer.h"
#include "game/Wheel.h"

namespace zel::test {
namespace {

RoomSetup HotSeatRoom() {
  RoomSetup s;
  s.players = SeatEntries(2);
  return s;
}

RoomSetup WebRoom() {
  RoomSetup s;
  s.players = SeatEntries(2);
  s.room_id = 5;
  s.player_name = "GRACZ 1";  // this device plays the first seat
  return s;
}

// Hot seat: the hand-over screen is tapped once it is fully shown; then the timer comes.
Timer* HandOver(Room& room) {
  TestGame& t = *room.t;
  EXPECT_GE(
      t.RunUntil([&] { return t.Find<Start_Button>() && t.Find<Start_Button>()->fade >= 1; }, 120),
      0);
  TapOn(t, t.Find<Start_Button>());
  EXPECT_GE(t.RunUntil([&] { return t.Find<Timer>() != nullptr; }, 120), 0);
  return t.Find<Timer>();
}

// The human seat's first turn with its timer and buttons, in either mode.
Timer* TurnWithTimer(Room& room) {
  if (DetectGameMode(room.game().globals) == GameMode::HotSeat) return HandOver(room);
  return room.t->Find<Timer>();
}

template <class T>
T* ButtonReady(TestGame& t) {
  EXPECT_GE(t.RunUntil([&] { return t.Find<T>() && t.Find<T>()->fade >= 1; }, 120), 0);
  return t.Find<T>();
}

TEST(TurnTimer, ShowsWholeSecondsRoundedUpWithALeadingZeroAndFacebookTimes) {
  struct Case {
    double seconds;
    bool long_format;
    const char* shown;
  };
  const Case cases[] = {
      {45, false, "45"},
      {10, false, "10"},
      {9.5, false, "10"},
      {9, false, "09"},
      {0.2, false, "01"},
      {0, false, "00"},
      {25 * 3600 + 61, true, "25:01:01"},
      {59.2, true, "00:01:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Timer::TimeText(c.seconds, c.long_format), c.shown) << c.seconds;
}

TEST(TurnTimer, SlidesInBesideThePanelTopAndRidesOnThePanelAsItGrows) {
  Room room(HotSeatRoom());
  TestGame& t = *room.t;
  Timer* timer = HandOver(room);
  ASSERT_NE(timer, nullptr);
  Action_Background& panel = *room.ctl().actionBackground.get();
  EXPECT_EQ(timer->InitialTime, 45);
  double prev = timer->x;
  for (int i = 0; i < 120; ++i) {
    t.Frame();
    EXPECT_GE(timer->x, prev);
    EXPECT_LE(timer->x, 60);
    prev = timer->x;
  }
  EXPECT_NEAR(timer->x, 60, 1);
  EXPECT_EQ(timer->y, panel.y - 29);
  TapOn(t, ButtonReady<Solve_Button>(t));
  ASSERT_GE(t.RunUntil([&] { return panel.current_height == panel.max_height; }, 120), 0);
  t.Frame();
  EXPECT_EQ(timer->y, panel.y - panel.max_height - 29);
}

// The first seconds of a web turn show "45" while the plate slides in from the left edge;
// the number must never be cut by that edge, nor stand under another widget at rest.
TEST(TurnTimer, TheNumberStaysWhollyInTheViewWhileThePlateSlidesIn) {
  RoomSetup setup = WebRoom();
  setup.draw = true;
  Room room(setup);
  TestGame& t = *room.t;
  ASSERT_GE(t.RunUntil([&] { return t.Find<Timer>() != nullptr; }, 120), 0);
  // The first turn's plate comes in under the room's fading entry cover; later turns show it
  // bare, as here.
  for (EnterRoomAnimation* cover : t.game().engine.scene().All<EnterRoomAnimation>())
    cover->Destroy();
  Timer& timer = *t.Find<Timer>();
  const View& v = t.game().engine.scene().view();
  const Rgb digits{255, 211, 26};
  int seen = 0;
  for (int i = 0; i < 90; ++i) {
    const ScreenImage shot = t.Grab();
    // Where the number can be: the plate's row, from beyond the left edge to well past its
    // place.
    const std::optional<Box> number =
        shot.BoxOf(v.x, timer.y - 30, v.x + 200, timer.y + 30, digits, 18);
    if (number) {
      ++seen;
      EXPECT_GT(number->x1, v.x + 2) << "frame " << i << ", plate at " << timer.x;
    }
    t.Frame();
  }
  EXPECT_GT(seen, 60);
  EXPECT_NEAR(timer.x, timer.place_x, 1);
  // At rest the number lies on the plate, not on the caption beside it.
  const SpriteInfo* art = t.game().assets.Sprite(timer.art);
  ASSERT_NE(art, nullptr);
  const Box plate{timer.x - art->origin_x, timer.y - art->origin_y,
                  timer.x - art->origin_x + art->width, timer.y - art->origin_y + art->height};
  const std::optional<Box> number =
      t.Grab().BoxOf(v.x, timer.y - 30, v.x + 200, timer.y + 30, digits, 18);
  ASSERT_TRUE(number);
  EXPECT_TRUE(number->Inside(plate, 4));
  EXPECT_TRUE(plate.Inside({v.x, v.y, v.x + v.w, v.y + v.h}, 2));
}

TEST(TurnTimer, TimeOutPassesTheTurnOnceAndTheTimerSlidesAway) {
  for (const RoomSetup& setup : {HotSeatRoom(), WebRoom()}) {
    const bool online = setup.room_id != -1;
    SCOPED_TRACE(online ? "web mode" : "hot seat");
    Room room(setup);
    TestGame& t = *room.t;
    Timer* timer = TurnWithTimer(room);
    ASSERT_NE(timer, nullptr);
    Handle<Timer> h(timer);
    ButtonReady<Pass_Button>(t);
    const int frames = t.RunUntil([&] { return room.ctl().turn == 1; }, 46 * 60);
    // 45 s less what went by before this wait.
    EXPECT_NEAR(frames, 45 * 60, 45);
    // Online the pass goes through the seat, so it is posted like the pass button's.
    if (online) {
      EXPECT_EQ(room.seat(0).state, SeatActionState::TurnPassed);
    }
    ASSERT_GE(t.RunUntil([&] { return h.get() == nullptr; }, 120), 0);
    t.Frame(120);
    EXPECT_EQ(room.ctl().turn, 1);
    EXPECT_EQ(t.CountOf<Action_Background_Button>(), 0);
  }
}

TEST(TurnTimer, StandsStillWhileTheWheelShowsInHotSeatButRunsOnOnline) {
  for (const RoomSetup& setup : {HotSeatRoom(), WebRoom()}) {
    const bool online = setup.room_id != -1;
    SCOPED_TRACE(online ? "web mode" : "hot seat");
    Room room(setup);
    TestGame& t = *room.t;
    Timer* timer = TurnWithTimer(room);
    ASSERT_NE(timer, nullptr);
    TapOn(t, ButtonReady<Spin_Button>(t));
    ASSERT_NE(t.Find<Wheel>(), nullptr);
    const double left = timer->CurrentTime;
    t.Frame(120);  // the wheel waits for a finger
    if (online) {
      EXPECT_NEAR(timer->CurrentTime, left - 2, 1e-6);
    } else {
      EXPECT_EQ(timer->CurrentTime, left);
    }
    if (!online) continue;
    // Time running out with the wheel up sends it away and it reports nothing.
    timer->CurrentTime = 0.01;
    Player& spinner = room.seat(0);
    ASSERT_GE(t.RunUntil([&] { return t.Find<Wheel>() == nullptr; }, 300), 0);
    t.Frame(60);
    EXPECT_EQ(room.ctl().turn, 1);
    EXPECT_EQ(spinner.state, SeatActionState::TurnPassed);
    EXPECT_TRUE(room.ctl().wheel_prize.is_null());
  }
}

TEST(TurnTimer, TimeOutWhileSolvingClearsTheTypedLettersAndClosesTheKeyboard) {
  Room room(HotSeatRoom());
  TestGame& t = *room.t;
  Timer* timer = HandOver(room);
  TapOn(t, ButtonReady<Solve_Button>(t));
  ASSERT_GE(t.RunUntil([&] { return t.Find<SolvingKeyboardPanel>() != nullptr; }, 120), 0);
  ASSERT_GE(t.RunUntil(
                [&] {
                  auto* k = t.Find<SolvingKeyboard>();
                  return k && !k->sliding_out() &&
                         t.Find<SolvingKeyboardPanel>()->keyboardAnimationAlpha >= 1;
                },
                120),
            0);
  TapOn(t, t.Find<SolvingKeyboardPanel>());
  int typed = 0;
  for (SentenceSlot* s : room.board().Cells()) typed += s->typed() ? 1 : 0;
  ASSERT_EQ(typed, 1);
  timer->CurrentTime = 0.01;
  t.Frame();
  for (SentenceSlot* s : room.board().Cells()) EXPECT_FALSE(s->typed());
  ASSERT_NE(t.Find<SolvingKeyboard>(), nullptr);
  EXPECT_TRUE(t.Find<SolvingKeyboard>()->sliding_out());
  ASSERT_GE(t.RunUntil([&] { return t.Find<SolvingKeyboard>() == nullptr; }, 120), 0);
  EXPECT_EQ(room.ctl().turn, 1);
}

// The bar grows for a while before the solving keyboard opens; a time-out in that while
// used to let it open for the next player.
TEST(TurnTimer, TimeOutWhileTheBarGrowsOpensNoSolvingKeyboardForTheNextPlayer) {
  Room room(HotSeatRoom());
  TestGame& t = *room.t;
  Timer* timer = HandOver(room);
  Action_Background& panel = *room.ctl().actionBackground.get();
  TapOn(t, ButtonReady<Solve_Button>(t));
  ASSERT_GT(panel.current_height, 0);
  ASSERT_LT(panel.current_height, panel.max_height);
  timer->CurrentTime = 0.01;
  t.Frame();
  EXPECT_EQ(room.ctl().turn, 1);
  t.Frame(120);
  EXPECT_EQ(t.CountOf<SolvingKeyboard>(), 0);
  EXPECT_EQ(panel.current_height, 0);
  EXPECT_NE(t.Find<Start_Button>(), nullptr);  // the next player's hand-over
}

}  // namespace
}  // namespace zel::test
