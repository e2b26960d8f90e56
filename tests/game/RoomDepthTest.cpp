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

// What the region of an object shows with it and without it, in the same frame timing.
int Shows(TestGame& t, Object& o, double x1, double y1, double x2, double y2) {
  o.visible = false;
  t.Frame();
  const std::vector<Pixel> without = PixelsIn(t, x1, y1, x2, y2);
  o.visible = true;
  t.Frame();
  return MaxDistance(without, PixelsIn(t, x1, y1, x2, y2));
}

// Reached as a player meets it, the lose panel's ribbon stands over the foot of the board
// with no caption of the action bar peeking out from under it.
TEST(RoomDepth, TheLoseRibbonHasNoCaptionUnderIt) {
  BotRoomSetup setup;
  setup.draw = true;
  setup.edit_data = [](const std::filesystem::path& data) {
    WriteSolvingBotType(data, BotType::Normal, 1, 1);  // the first bot solves at once
  };
  BotRoom room(setup);
  room.t->Frame(30);
  TapOn(*room.t, room.t->Find<Pass_Button>());
  ASSERT_GE(room.t->RunUntil([&] { return room.t->CountOf<Lose_Panel>() > 0; }, 300), 0);
  room.t->Frame(40);
  const View& v = room.scene().view();
  Lose_Panel* panel = room.t->Find<Lose_Panel>();
  EXPECT_GT(Shows(*room.t, *panel, v.w / 2 - 40, v.h - 520, v.w / 2 + 40, v.h - 480), 100);
  Action_Background* bar = room.t->Find<Action_Background>();
  EXPECT_LT(Shows(*room.t, *bar, v.w / 2 - 200, bar->y - 60, v.w / 2 + 200, bar->y - 2), 8);
}

}  // namespace
}  // namespace zel::test
