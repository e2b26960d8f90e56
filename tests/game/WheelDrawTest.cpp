#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "WidgetsFixture.h"
#include "game/WheelBackground.h"

namespace zel::test {
namespace {

struct Pixel {
  int r, g, b;
};

Pixel At(TestGame& t, double sx, double sy) {
  const View& v = t.game().engine.scene().view();
  SDL_Rect px{static_cast<int>((sx - v.x) * t.game().engine.window_w() / v.w),
              static_cast<int>((sy - v.y) * t.game().engine.window_h() / v.h), 1, 1};
  Uint32 p = 0;
  SDL_RenderReadPixels(t.canvas()->renderer(), &px, SDL_PIXELFORMAT_ARGB8888, &p, 4);
  return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
          static_cast<int>(p & 255)};
}

// While the wheel is up, the room under its face is drawn only above the line where the face
// spans the view's width; at the view's edges just above that line the dimmed room must
// still show, not a hole.
TEST(WheelDraw, TheRoomIsCutOnlyWhereTheFaceCoversIt) {
  WidgetRoomSetup setup;
  setup.bot_type = 1;
  setup.draw = true;
  WidgetRoom room(setup);
  room.t->Frame(40);
  Wheel& w = room.wheel();
  const View& v = room.scene().view();
  EXPECT_FALSE(room.t->Find<WheelBackground>());  // hidden with the wheel

  const double probe_y = v.y + v.h - 700;
  const Pixel room_alone = At(*room.t, v.x + 1, probe_y);
  w.SetActive(true);
  w.ShowForSpin();
  ASSERT_GE(room.RunUntil([&] { return w.waiting_for_finger(); }, 200), 0);
  room.t->Frame();
  const std::optional<double> from = room.t->Find<WheelBackground>()->CoversViewFrom();
  ASSERT_TRUE(from.has_value());
  // The face reaches 762 units from the centre on the view's bottom edge, the view is 720
  // wide: the line lies about 670 units up, below the probe.
  EXPECT_NEAR(*from, v.y + v.h - std::sqrt(761.0 * 761.0 - 360.0 * 360.0), 1e-6);
  ASSERT_LT(probe_y, *from);
  const Pixel dimmed = At(*room.t, v.x + 1, probe_y);
  for (auto [alone, now] :
       {std::pair{room_alone.r, dimmed.r}, {room_alone.g, dimmed.g}, {room_alone.b, dimmed.b}})
    EXPECT_LE(std::abs(now - static_cast<int>(std::lround(alone * (1 - Wheel::kDimAlpha)))), 2);

  w.HideWheel();
  ASSERT_GE(room.RunUntil([&] { return !w.active(); }, 200), 0);
  EXPECT_FALSE(w.FaceCoversViewFrom().has_value());
}

}  // namespace
}  // namespace zel::test
