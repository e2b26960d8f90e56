#include "game/WheelBackground.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/Wheel.h"

namespace zel {

void WheelBackground::OnCreate() {
  depth = GameRoomDepth::Wheel;
}

std::optional<double> WheelBackground::CoversViewFrom() const {
  const Wheel* w = wheel.get();
  return w ? w->FaceCoversViewFrom() : std::nullopt;
}

void WheelBackground::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  // The dimming need not reach under the face.
  const double dim_bottom = std::min(v.y + v.h, CoversViewFrom().value_or(v.y + v.h));
  if (dim_alpha > 0) canvas.FillRect(v.x, v.y, v.x + v.w, dim_bottom, Color::Black(), dim_alpha);
  const double hx = v.x + v.w / 2, hy = wheel_y - Wheel::kPointerHeight;
  if (game().assets.HasSprite(kHolderSprite)) {
    canvas.DrawSprite(kHolderSprite, 0, hx, hy);
  } else {
    // A plain stand for the pointer's pin until its art exists.
    FillRoundRect(canvas, hx - 44, hy - 34, hx + 44, hy + 34, 18, Color::Rgb(250, 200, 40));
    FillRoundRect(canvas, hx - 36, hy - 26, hx + 36, hy + 26, 14, Color::Rgb(200, 120, 20));
  }
  // The wheel's face lies over the dimming and under the pieces' highlight and the rim.
  if (Wheel* w = wheel.get()) w->DrawFace(canvas);
}

}  // namespace zel
