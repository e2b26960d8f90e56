/*
 * Draws one board cell and runs its two independent animations, both advanced in OnStep.
 * StartFlash begins an uncover flash that fades a coloured cell in and out and switches the letter
 * on for good at its peak. The cursor blinks by letting its alpha chase a target, which OnStep
 * lowers and the rest timer raises while `isHighlighted` is set. The panel sets the flags from
 * outside; nothing here judges whether a letter is right.
 */
#include "game/SentenceSlot.h"

#include <algorithm>

#include "core/Language.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"

namespace zel {

namespace {
constexpr int kCursorTimer = 0;
constexpr Color kLetterBlue = Color::Rgb(17, 80, 206);
constexpr Color kFlashOrange = Color::Rgb(255, 136, 6);
constexpr Color kHintPink = Color::Rgb(249, 62, 107);
constexpr Color kGold = Color::Rgb(255, 206, 60);
constexpr Color kPinkCell = Color::Rgb(255, 170, 196);
constexpr double kLetterScale = 0.5;  // of the 90 px display font
}  // namespace

void SentenceSlot::OnCreate() {
  depth = GameRoomDepth::Cells;
}

void SentenceSlot::StartFlash(int hint) {
  // A call during a running flash starts it over from transparent. `drawLetter` is left alone, so
  // a letter already showing stays visible.
  animatingLetterUncover = 1;
  letterUncoverFadingIn = 1;
  letterUncoverAlpha = 0;
  usingHint = hint;
}

void SentenceSlot::OnStep() {
  if (animatingLetterUncover) {
    if (letterUncoverFadingIn) {
      letterUncoverAlpha = std::min(1.0, letterUncoverAlpha + kFlashStep);
      if (letterUncoverAlpha >= 1) {
        letterUncoverFadingIn = 0;
        drawLetter = 1;  // the letter stays from the flash's peak on
      }
    } else {
      letterUncoverAlpha = std::max(0.0, letterUncoverAlpha - kFlashStep);
      if (letterUncoverAlpha <= 0) animatingLetterUncover = 0;
    }
  }
  // A cursor that loses its highlight fades out from its present alpha instead of vanishing.
  if (!isHighlighted) activeSlotAlphaTarget = 0;
  if (activeSlotAlpha < activeSlotAlphaTarget)
    activeSlotAlpha = std::min(activeSlotAlphaTarget, activeSlotAlpha + kCursorStep);
  else if (activeSlotAlpha > activeSlotAlphaTarget)
    activeSlotAlpha = std::max(activeSlotAlphaTarget, activeSlotAlpha - kCursorStep);
  if (isHighlighted) {
    if (activeSlotAlpha >= 1) {
      activeSlotAlphaTarget = 0;
    } else if (activeSlotAlpha <= 0 && activeSlotAlphaTarget <= 0 && !cursor_waiting_) {
      cursor_waiting_ = true;
      SetTimer(kCursorTimer, std::max(1, SecondsToFrames(kCursorRest)));
    }
  }
}

void SentenceSlot::OnTimer(int n) {
  if (n != kCursorTimer) return;
  cursor_waiting_ = false;
  // The highlight may have moved away during the rest, and then the cursor stays dark.
  if (isHighlighted) activeSlotAlphaTarget = 1;
}

void SentenceSlot::OnDraw(Canvas& canvas) {
  const double s = current_scale;
  const double w = kWidth * s, h = kHeight * s;
  const double cx = x + w / 2, cy = y + h / 2;
  const std::string font = get_fnt_Lato_Heavy_90px(game());
  auto& assets = game().assets;
  auto cell = [&](const char* sprite_name, Color fallback, double a) {
    if (a <= 0) return;
    if (assets.HasSprite(sprite_name))
      canvas.DrawSprite(sprite_name, 0, x, y, s, s, 0, Color::White(), a);
    else
      canvas.FillRect(x, y, x + w, y + h, fallback, a);
  };
  auto letter = [&](const std::string& text, Color color, double a) {
    if (a <= 0 || text.empty()) return;
    TextStyle style = TextStyle::Centred(font);
    style.color = color;
    style.alpha = a;
    style.xscale = style.yscale = kLetterScale * s;
    canvas.DrawText(style, text, cx, cy);
  };

  if (!assets.HasSprite(kSprite))
    canvas.FillRect(x - s, y - s, x + w + s, y + h + s, Color::Rgb(8, 40, 110));
  cell(kSprite, Color::Rgb(250, 250, 255), 1);
  // Layers go from bottom to top: the flash covers the settled blue letter with a coloured cell
  // and letter, and as its alpha falls the blue one shows through again.
  if (drawLetter) letter(character, kLetterBlue, 1);
  if (animatingLetterUncover) {
    const bool pink = usingHint == 1;
    cell(pink ? kPinkSprite : kGoldSprite, pink ? kPinkCell : kGold, letterUncoverAlpha);
    letter(character, pink ? kHintPink : kFlashOrange, letterUncoverAlpha);
  }
  // A typed letter takes the cursor's place, so the two are not drawn together.
  if (isOccupied) {
    letter(solvingCharacter, kLetterBlue, 1);
  } else if (hidden() && activeSlotAlpha > 0) {
    if (assets.HasSprite(kCursorSprite))
      canvas.DrawSprite(kCursorSprite, 0, x, y, s, s, 0, Color::White(), activeSlotAlpha);
    else
      canvas.OutlineRect(x + 2 * s, y + 2 * s, x + w - 2 * s, y + h - 2 * s, 4 * s,
                         Color::Rgb(255, 170, 0), activeSlotAlpha);
  }
}

}  // namespace zel
