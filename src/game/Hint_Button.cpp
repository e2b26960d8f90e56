#include "game/Hint_Button.h"

#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"

namespace zel {

void Hint_Button::OnCreate() {
  depth = GameRoomDepth::Buttons;
}

void Hint_Button::Hide() {
  Destroy();
}

void Hint_Button::OnDraw(Canvas& canvas) {
  canvas.FillCircle(x, y, 44, Color::Rgb(249, 62, 107));
  canvas.FillCircle(x, y - 6, 16, Color::Rgb(255, 240, 120));
  canvas.FillRect(x - 8, y + 10, x + 8, y + 22, Color::Rgb(255, 240, 120));
}

}  // namespace zel
