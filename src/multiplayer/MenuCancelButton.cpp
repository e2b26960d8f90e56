/*
 * Fades a cancel button in, refuses input until the fade is complete, then runs the subclass's
 * Cancel for a release on it or for the back key. steeringEnabled is the latch both routes share:
 * OnStep sets it to 1 at full alpha, and Click returns it to 0 before Cancel runs.
 */
#include "multiplayer/MenuCancelButton.h"

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "multiplayer/MultiplayerLayout.h"

namespace zel {

void MenuCancelButton::OnCreate() {
  MenuScreenPart::OnCreate();
  fadingAlpha = 0;
  double w, h;
  SpriteSizeOr(game(), kSprite, mp::kCancelButtonW, mp::kCancelButtonH, w, h);
  SetHitBox(-w / 2, -h / 2, w / 2, h / 2);
}

void MenuCancelButton::OnStep() {
  // Once LeaveScreen has raised animatingFadeOut the fade-in stops, so it does not work against
  // the base's fade-out.
  if (animatingFadeIn && !animatingFadeOut) {
    fadingAlpha = mp::Approach(fadingAlpha, 1, kFadeInStep);
    if (fadingAlpha >= 1) {
      animatingFadeIn = false;
      steeringEnabled = 1;
    }
  }
  MenuScreenPart::OnStep();
}

bool MenuCancelButton::InputAllowed() {
  return MenuInputOpen() && steeringEnabled == 1;
}

void MenuCancelButton::OnClick() {
  Click();
}

void MenuCancelButton::OnBackUp() {
  if (steeringEnabled == 1) Click();
}

void MenuCancelButton::Click() {
  PlaySound(game(), "ClickSound", 0);
  // Cleared before Cancel, so a second release or back key finds the latch shut. OnStep does not
  // reopen it, because animatingFadeIn is already false by now.
  steeringEnabled = 0;
  Cancel();
}

void MenuCancelButton::OnDraw(Canvas& canvas) {
  if (fadingAlpha <= 0) return;
  const double cy = SceneY();
  if (game().assets.HasSprite(kSprite)) {
    canvas.DrawSprite(kSprite, 0, x, cy, 1, 1, 0,
                      isPressed ? Color::Rgb(128, 128, 128) : Color::White(), fadingAlpha);
  } else {
    const double hw = mp::kCancelButtonW / 2, hh = mp::kCancelButtonH / 2;
    const Color face = isPressed ? Color::Rgb(150, 40, 50) : Color::Rgb(220, 60, 70);
    FillRoundRect(canvas, x - hw, cy - hh, x + hw, cy + hh, 34, Color::Rgb(255, 255, 255),
                  fadingAlpha);
    FillRoundRect(canvas, x - hw + 6, cy - hh + 6, x + hw - 6, cy + hh - 6, 28, face, fadingAlpha);
  }
  TextStyle text = TextStyle::Centred(kFontText);
  text.alpha = fadingAlpha;
  const std::string label = GetString(game(), "cancel_button");
  text.xscale = text.yscale = BestFitSingleLine(game(), label, kFontText, 260, 1, 0.79);
  canvas.DrawText(text, label, x, cy);
}

}  // namespace zel
