#include "core/ui/SmallWaitingSpinner.h"

#include <cmath>

#include "core/Utilities.h"
#include "engine/Canvas.h"

namespace zel {

namespace {
// Fades that add a fixed share per frame can land a hair short of their end.
constexpr double kAlphaEps = 1e-9;
}  // namespace

void SmallWaitingSpinner::OnCreate() {
  alpha = 0;
  depth = 3000;  // over the panels it waits for; the owner may change it
}

void SmallWaitingSpinner::OnStep() {
  double dt = delta_time_sec(game());
  rotation = std::fmod(rotation + kTurnPerSecond * dt, 360.0);
  if (animatingFadeIn) {
    alpha += kFadeInPerSecond * dt;
    if (alpha >= 1 - kAlphaEps) {
      alpha = 1;
      animatingFadeIn = false;
    }
  } else if (animatingFadeOut) {
    // A fade-out asked for during the fade-in waits for it to finish.
    alpha -= kFadeOutPerSecond * dt;
    if (alpha <= kAlphaEps) {
      alpha = 0;
      Destroy();
    }
  }
}

void SmallWaitingSpinner::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
  if (game().assets.HasSprite(kArt)) {
    canvas.DrawSprite(kArt, 0, cx, cy, kScale, kScale, rotation, Color::White(), alpha);
    return;
  }
  // Without the art: a ring of dots fading round the circle, the brightest one leading.
  constexpr int kDots = 10;
  constexpr double kRing = 60 * kScale, kDot = 11 * kScale;
  for (int i = 0; i < kDots; ++i) {
    // Counterclockwise on screen: the angle grows upwards, y grows downwards.
    double a = (rotation - i * 360.0 / kDots) * M_PI / 180;
    double shade = 1.0 - static_cast<double>(i) / kDots;
    canvas.FillCircle(cx + kRing * std::cos(a), cy - kRing * std::sin(a), kDot,
                      Color::Rgb(255, 255, 255), alpha * (0.2 + 0.8 * shade));
  }
}

}  // namespace zel
