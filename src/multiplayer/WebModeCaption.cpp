/*
 * Draws a search caption whose dots are renewed by a repeating timer. Each tick rebuilds the shown
 * text from the current key and sets the timer again; the draw uses that stored text.
 */
#include "multiplayer/WebModeCaption.h"

#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"

namespace zel {

void WebModeCaption::OnCreate() {
  MenuScreenPart::OnCreate();
  SetTimer(kDotsTimer, 1);
}

// Emptying the text hides the old caption until the timer fires one frame later, and starting from
// 0 makes that tick show one dot.
void WebModeCaption::ShowSearchingPlayers() {
  text_key = "fast_game_searching_players";
  shown.clear();
  dots = 0;
  SetTimer(kDotsTimer, 1);
}

void WebModeCaption::OnTimer(int n) {
  if (n != kDotsTimer) return;
  // Runs 1, 2, 3, then 1 again: 3 % 3 + 1 is 1.
  dots = dots % 3 + 1;
  shown = GetString(game(), text_key) + std::string(static_cast<std::size_t>(dots), '.');
  SetTimer(kDotsTimer, SecondsToFrames(kDotsPeriod));
}

// Fitted to the first caption whichever is shown, so the text keeps its size when the key changes.
double WebModeCaption::Scale() const {
  return BestFitSingleLine(game(), GetString(game(), "fast_game_searching_games"), kFontText,
                           kWidth, 1, kMaxScale);
}

void WebModeCaption::OnDraw(Canvas& canvas) {
  if (shown.empty() || fadingAlpha <= 0) return;
  const double s = Scale();
  // Left-aligned from a fixed start, so the dots grow to the right.
  const std::string widest = text_key == "fast_game_searching_games"
                                 ? GetString(game(), text_key) + "..."
                                 : GetString(game(), text_key);
  TextStyle text;
  text.font = kFontText;
  text.halign = HAlign::Left;
  text.valign = VAlign::Middle;
  text.alpha = fadingAlpha;
  text.xscale = text.yscale = s;
  double w = 0, h = 0;
  canvas.MeasureText(text, widest, w, h);
  // Half the measured width, not that of the text shown, keeps the left edge still between ticks.
  const double start = x - w / 2;
  canvas.DrawText(text, shown, start, SceneY());
}

}  // namespace zel
