#include "game/Tickets_Panel.h"

#include "core/Fonts.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"

namespace zel {

void Tickets_Panel::OnCreate() {
  depth = GameRoomDepth::Buttons;
}

void Tickets_Panel::FixOnScreen() {
  screen_fixed = true;
}

void Tickets_Panel::OnDraw(Canvas& canvas) {
  const double top = y + (screen_fixed ? scene().view().y : 0);
  FillRoundRect(canvas, x - 50, top - 26, x + 80, top + 26, 26, Color::Rgb(20, 30, 70), 0.8);
  canvas.FillCircle(x - 24, top, 18, Color::Rgb(249, 62, 107));
  TextStyle style;
  style.font = kFontText;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.xscale = style.yscale = 0.8;
  // Hints are unlimited in single player.
  canvas.DrawText(style, "\xE2\x88\x9E", x + 30, top);
}

}  // namespace zel
