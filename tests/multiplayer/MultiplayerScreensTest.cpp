#include <gtest/gtest.h>

#include "MultiplayerHarness.h"
#include "game/GameRoomFixture.h"
#include "game/Start_Button.h"
#include "game/Timer.h"

namespace zel::test {
namespace {

TEST(MultiplayerScreens, MenuHotSeatSetupWithFourSeatsAndATurnWithItsTimer) {
  {
    TestGame t(PhoneMapOptions("pl", true));
    EnterWorld(t, 1, 5);
    OpenMenu(t);
    t.Frame(30);
    EXPECT_TRUE(t.Screenshot("multiplayer_menu"));
    TapOn(t, t.Find<HotseatButton>());
    ASSERT_GE(t.RunUntil([&] { return SetupSettled(t); }, 240), 0);
    ToggleSeat(t, 2);
    ToggleSeat(t, 3);
    t.Frame(10);
    EXPECT_TRUE(t.Screenshot("hotseat_setup_four_seats"));
  }
  RoomSetup setup;
  setup.players = SeatEntries(3);
  setup.draw = true;
  Room room(setup);
  TestGame& t = *room.t;
  ASSERT_GE(
      t.RunUntil([&] { return t.Find<Start_Button>() && t.Find<Start_Button>()->fade >= 1; }, 120),
      0);
  EXPECT_TRUE(t.Screenshot("hotseat_hand_over"));
  TapOn(t, t.Find<Start_Button>());
  ASSERT_GE(t.RunUntil([&] { return t.Find<Timer>() != nullptr; }, 120), 0);
  t.RunUntil([&] { return t.Find<Timer>()->CurrentTime <= 38.4; }, 60 * 60);
  EXPECT_TRUE(t.Screenshot("hotseat_turn_timer"));
}

}  // namespace
}  // namespace zel::test
