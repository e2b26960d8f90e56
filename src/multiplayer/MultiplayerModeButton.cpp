/*
 * Runs the shared life of a mode button: it fades in after a delay, takes presses, and shrinks
 * away once a mode is chosen. Timers and flags set by the public methods are acted on in the step,
 * which changes two separate alphas and a scale; the draw multiplies them together. A click plays
 * the sound and hands over to the derived class's choice, which is expected to hide the buttons.
 * Missing art is replaced by drawn shapes of the same size.
 */
#include "multiplayer/MultiplayerModeButton.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerLayout.h"

namespace zel {

MultiplayerModeButton::MultiplayerModeButton(double px, double py, std::string face,
                                             std::string icon, double w, double h)
    : place_x(px), place_y(py), face_(std::move(face)), icon_(std::move(icon)), w_(w), h_(h) {}

void MultiplayerModeButton::OnCreate() {
  MenuScreenPart::OnCreate();
  // Touched on the button's image at scale 1, wherever it is drawn smaller.
  SpriteSizeOr(game(), face_, w_, h_, w_, h_);
  // The box is centred on the button's position, so w_ and h_ must hold their final size by now.
  SetHitBox(-w_ / 2, -h_ / 2, w_ / 2, h_ / 2);
}

// Dropping the press here removes the pressed highlight while the button shrinks; InputAllowed
// refuses new presses from then on.
void MultiplayerModeButton::Hide() {
  animatingHiding = true;
  isPressed = 0;
}

// Hide sets flags and destroys nothing, so the list being walked stays intact. The calling button
// is among those hidden.
void MultiplayerModeButton::HideAll() {
  for (MultiplayerModeButton* b : scene().All<MultiplayerModeButton>()) b->Hide();
}

// Clearing animatingFadeIn stops a fade already under way, so the button stays invisible until the
// timer sets the flag again.
void MultiplayerModeButton::FadeInAfter(double seconds) {
  fadingAlpha = 0;
  animatingFadeIn = false;
  SetTimer(kFadeInTimer, SecondsToFrames(seconds));
}

void MultiplayerModeButton::OnTimer(int n) {
  if (n == kFadeInTimer) animatingFadeIn = true;
}

// Fading in from 0 by 0.06 takes 17 frames: 16 steps reach 0.96 and the next lands on 1. Hiding
// from scale 1 by 0.08 takes 13 frames, and the button is destroyed when both its alpha and its
// scale are at 0, so the slower of the two sets the time.
void MultiplayerModeButton::OnStep() {
  MenuScreenPart::OnStep();
  if (animatingFadeIn) {
    fadingAlpha = mp::Approach(fadingAlpha, 1, kFadeInStep);
    if (fadingAlpha >= 1) animatingFadeIn = false;
  }
  if (animatingHiding) {
    alpha = mp::Approach(alpha, 0, kHideAlphaStep);
    scale = mp::Approach(scale, 0, kHideScaleStep);
    if (alpha <= 0 && scale <= 0) Destroy();
  }
}

bool MultiplayerModeButton::InputAllowed() {
  MultiPlayerMenu* m = menu();
  if (!MenuInputOpen() || !Available() || steeringEnabled != 1 || animatingHiding) return false;
  // Without a menu nothing can be sliding in, so the press is allowed.
  return !(m && m->sliding_in());
}

void MultiplayerModeButton::OnClick() {
  PlaySound(game(), "ClickSound", 0);
  Choose();
}

double MultiplayerModeButton::FitScale(const std::string& text, double width,
                                       double max_scale) const {
  return BestFitSingleLine(game(), text, kFontText, width, 1, max_scale);
}

void MultiplayerModeButton::DrawFitted(Canvas& canvas, const std::string& text, double cx,
                                       double cy, double scale_, double a) {
  TextStyle style = TextStyle::Centred(kFontText);
  style.alpha = a;
  style.xscale = style.yscale = scale_;
  canvas.DrawText(style, text, cx, cy);
}

void MultiplayerModeButton::DrawFace(Canvas& canvas, double cx, double cy, double s, double a,
                                     bool additive) {
  // Additive drawing is a canvas state that outlasts this call, so it is switched back off at the
  // end.
  canvas.SetAdditive(additive);
  if (game().assets.HasSprite(face_)) {
    canvas.DrawSprite(face_, 0, cx, cy, s, s, 0, Color::White(), a);
  } else {
    const double hw = w_ / 2 * s, hh = h_ / 2 * s;
    if (additive) {
      canvas.FillRect(cx - hw, cy - hh, cx + hw, cy + hh, Color::White(), a);
    } else {
      // A yellow plate with an orange one inset by 7 units on each side leaves a yellow rim; the
      // rim and corners scale with the button.
      FillRoundRect(canvas, cx - hw, cy - hh, cx + hw, cy + hh, 34 * s, Color::Rgb(255, 196, 40),
                    a);
      FillRoundRect(canvas, cx - hw + 7 * s, cy - hh + 7 * s, cx + hw - 7 * s, cy + hh - 7 * s,
                    28 * s, Color::Rgb(250, 140, 20), a);
    }
  }
  canvas.SetAdditive(false);
}

void MultiplayerModeButton::DrawIcon(Canvas& canvas, double cx, double cy, double s, double a) {
  if (game().assets.HasSprite(icon_)) {
    canvas.DrawSprite(icon_, 0, cx, cy, s, s, 0, Color::White(), a);
    return;
  }
  // At s = 1 this is a white disc of radius 65 under a blue one of radius 57, leaving an 8-unit
  // ring.
  const double r = mp::kIconSize / 2 * s;
  canvas.FillCircle(cx, cy, r, Color::White(), a);
  canvas.FillCircle(cx, cy, r - 8 * s, Color::Rgb(47, 128, 237), a);
}

void MultiplayerModeButton::OnDraw(Canvas& canvas) {
  // The icon's rise is multiplied by this scale too, so the icon sinks toward the button as both
  // shrink.
  const double s = scale * globals().scaleUI;
  const double a = alpha * fadingAlpha;
  if (s <= 0 || a <= 0) return;
  const double cy = SceneY();
  DrawIcon(canvas, x, cy - kIconRise * s, s, a);
  DrawFace(canvas, x, cy, s, a, false);
  if (isPressed == 1) DrawFace(canvas, x, cy, s, 0.2 * a, true);
  DrawTexts(canvas, x, cy, s, a);
}

}  // namespace zel
