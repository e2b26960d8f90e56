/*
 * Shows a named letter with either a count badge or a miss frame. The letter and count are copied
 * from the board once, at creation, and OnDraw picks the look from the count; shapes stand in for
 * art that is missing.
 */
#include "game/Action_Notification_Letter.h"

#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/SentencePanel.h"

namespace zel {

// Copies keep this card unchanged when a later pick alters the board. Without a controller or
// board the letter stays empty and the count 0, which draws as a miss.
void Action_Notification_Letter::OnCreate() {
  Action_Notification_Base::OnCreate();
  const Game_Controller* c = scene().First<Game_Controller>();
  if (const SentencePanel* board = c ? c->senetencePanel.get() : nullptr) {
    letter = board->letterToUncover;
    count = board->numberOfUncoveredLetters;
  }
}

void Action_Notification_Letter::OnDraw(Canvas& canvas) {
  const double a = alpha;
  if (!DrawArt(canvas, kCardSprite, x, y, a)) {
    FillRoundRect(canvas, x - 60, y - 70, x + 60, y + 70, 18, Color::Rgb(255, 196, 40), a);
    FillRoundRect(canvas, x - 52, y - 62, x + 52, y + 62, 14, Color::White(), a);
  }
  TextStyle text = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  text.color = Color::Rgb(24, 44, 110);
  text.alpha = a;
  canvas.DrawText(text, letter, x, y);
  if (count > 0) {
    const double bx = x + kBadgeX, by = y + kBadgeY;
    if (!DrawArt(canvas, kBadgeSprite, bx, by, a)) {
      canvas.FillCircle(bx, by, 30, Color::White(), a);
      canvas.FillCircle(bx, by, 26, Color::Rgb(39, 174, 96), a);
    }
    // The style is reused from the letter, so the badge text keeps its alpha and fades with the
    // card.
    text.font = kFontText;
    text.color = Color::White();
    text.xscale = text.yscale = 0.8;
    canvas.DrawText(text, std::to_string(count), bx, by);
  } else if (!DrawArt(canvas, kMissSprite, x, y, a)) {
    // The frame and cross stay inside the 120 by 140 card drawn above.
    const Color red = Color::Rgb(214, 48, 49);
    canvas.OutlineRect(x - 56, y - 66, x + 56, y + 66, 8, red, a);
    canvas.DrawLine(x - 44, y - 54, x + 44, y + 54, 10, red, a);
    canvas.DrawLine(x + 44, y - 54, x - 44, y + 54, 10, red, a);
  }
}

}  // namespace zel
