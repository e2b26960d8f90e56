// What the game room draws over what: checked on the pixels of drawn frames.
#include <gtest/gtest.h>

#include "BotRoomFixture.h"
#include "game/ActionButtons.h"
#include "game/Action_Background.h"
#include "game/Action_Notification_Pass.h"
#include "game/Lose_Panel.h"
#include "support/ScreenProbe.h"
#include "support/Touch.h"

namespace zel::test {
namespace {

// A notification standing where a button still stands is drawn under the button.
TEST(RoomDepth, NotificationsStandUnderTheActionButtons) {
  BotRoomSetup setup;
  setup.draw = true;
  BotRoom room(setup);
  room.t->Frame(30);
  Solve_Button* solve = room.t->Find<Solve_Button>();
  ASSERT_NE(solve, nullptr);
  double px, py;
  ASSERT_TRUE(TouchPoint(*room.t, *solve, px, py));
  auto* note = room.scene().CreateAt<Action_Notification_Pass>(px, py);
  room.t->Frame(Action_Notification_Base::kFadeFrames() + 1);
  ASSERT_TRUE(note->fully_shown());
  auto probe = [&](bool note_shown, bool button_shown) {
    note->visible = note_shown;
    solve->visible = button_shown;
    room.t->Frame();
    return PixelAt(*room.t, px, py);
  };
  EXPECT_LT(Distance(probe(false, true), probe(true, true)), 12);
  // Without the button the notification does show there.
  EXPECT_GT(Distance(probe(false, false), probe(true, false)), 60);
}

}  // namespace
}  // namespace zel::test
