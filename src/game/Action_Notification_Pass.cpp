#include "game/Action_Notification_Pass.h"

#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"

namespace zel {

void Action_Notification_Pass::OnDraw(Canvas& canvas) {
  if (DrawArt(canvas, kSprite, x, y, alpha)) return;
  FillRoundRect(canvas, x - 95, y - 55, x + 95, y + 55, 26, Color::Rgb(255, 138, 0), alpha);
  FillRoundRect(canvas, x - 87, y - 47, x + 87, y + 47, 20, Color::Rgb(235, 87, 17), alpha);
  const std::string label = GetString(game(), "gameroom_pass_button");
  TextStyle text;
  text.font = kFontText;
  text.halign = HAlign::Center;
  text.valign = VAlign::Middle;
  text.alpha = alpha;
  text.xscale = text.yscale = BestFitSingleLine(game(), label, kFontText, 160, 1, 0.8);
  canvas.DrawText(text, label, x, y);
}

}  // namespace zel
