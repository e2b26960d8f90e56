/*
 * Slides the screen's title in from the right to the middle and draws it, shrunk if needed to fit.
 */
#include "multiplayer/FbModeCaption.h"

#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "multiplayer/AddGameButton.h"

namespace zel {

void FbModeCaption::OnCreate() {
  MenuScreenPart::OnCreate();
  finalPosX = scene().view().w / 2;
  // In a 720-wide view the title starts centred at 1080 and heads for 360.
  x = 1.5 * scene().view().w;
}

void FbModeCaption::OnStep() {
  // Sliding stops during a fade-out, so the title fades where it stands.
  if (!animatingFadeOut) x = SlideTowards(x, finalPosX);
  MenuScreenPart::OnStep();
}

void FbModeCaption::OnDraw(Canvas& canvas) {
  if (fadingAlpha <= 0) return;
  TextStyle text = TextStyle::Centred(kFontText);
  text.alpha = fadingAlpha;
  const std::string title = GetString(game(), "facebook_tables");
  text.xscale = text.yscale = BestFitSingleLine(game(), title, kFontText, 720, 1, 0.7);
  canvas.DrawText(text, title, x, SceneY());
}

}  // namespace zel
