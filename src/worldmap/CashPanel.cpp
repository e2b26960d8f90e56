/*
 * Draws the money amount on a screen-fixed panel and opens the ranking when pressed. OnCreate
 * formats the amount once and OnDraw only reuses that text. OnDraw shows the panel art when it is
 * there and plain shapes otherwise, then fits the text to the panel's width.
 */
#include "worldmap/CashPanel.h"

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/services/OnlineClient.h"
#include "core/ui/MenuGates.h"
#include "engine/Canvas.h"

namespace zel {

void CashPanel::OnCreate() {
  sprite = "spr_cash_panel";
  depth = 1010;
  screen_fixed = true;
  money_text = format_money(game(), game().userPreferences().playerMoney);
}

// The press itself opens, not the release.
void CashPanel::OnPress(double, double) {
  if (MainMenuControllEnable(game()) != 1) return;
  PlaySound(game(), "ClickSound", 0);
  game().online().OpenRanking(game());
}

void CashPanel::OnDraw(Canvas& canvas) {
  // The view's top is added so that y counts from the top of the screen, however far the map has
  // scrolled.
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
  style.halign = HAlign::Right;
  style.valign = VAlign::Middle;
  style.alpha = alpha;
  const SpriteInfo* info = game().assets.Sprite(sprite);
  const double w = info ? info->width : 380;
  style.xscale = style.yscale =
      BestFitSingleLine(game(), money_text, style.font, w - kTextMargin, 1, kTextMaxScale);
  // Right-aligned clear of the panel's rounded end.
  canvas.DrawText(style, money_text, x + w / 2 - 30, py);
}

}  // namespace zel
