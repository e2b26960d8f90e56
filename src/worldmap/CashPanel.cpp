#include "worldmap/CashPanel.h"

#include "core/Fonts.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"

namespace zel {

void CashPanel::OnCreate() {
  sprite = "spr_cash_panel";
  depth = 1010;
  screen_fixed = true;
}

void CashPanel::OnDraw(Canvas& canvas) {
  double py = y + scene().view().y;
  if (game().assets.HasSprite(sprite)) {
    canvas.DrawSprite(sprite, 0, x, py, xscale, yscale, 0, Color::White(), alpha);
  } else {
    canvas.FillRect(x - 190, py - 44, x + 190, py + 44, Color::Rgb(24, 36, 76), 0.55 * alpha);
    canvas.OutlineRect(x - 190, py - 44, x + 190, py + 44, 4, Color::Rgb(255, 190, 40), alpha);
    canvas.FillCircle(x - 150, py, 30, Color::Rgb(255, 190, 40), alpha);
    canvas.FillCircle(x - 150, py, 20, Color::Rgb(255, 214, 90), alpha);
  }
  TextStyle style;
  style.font = kFontText;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.alpha = alpha;
  style.xscale = style.yscale = 0.85;
  canvas.DrawText(style, format_money(game(), game().userPreferences().playerMoney), x + 20, py);
}

}  // namespace zel
