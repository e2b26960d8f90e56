#include "online/SignInOverlay.h"

#include <algorithm>
#include <cmath>

#include "core/Utilities.h"
#include "engine/Canvas.h"

namespace zel {

namespace {
constexpr const char* kSpinnerSprite = "spr_signin_spinner";
constexpr int kSpinnerDots = 12;
constexpr double kSpinnerRadius = 70;
}  // namespace

void SignInOverlay::OnCreate() {
  persistent = true;
  depth = kDepth;
  alpha = 0;
}

void SignInOverlay::OnStep() {
  const double dt = delta_time_sec(game());
  const double step = kFadePerSecond * dt;
  if (alpha < alpha_target_)
    alpha = std::min(alpha_target_, alpha + step);
  else if (alpha > alpha_target_)
    alpha = std::max(alpha_target_, alpha - step);
  // Clockwise: the engine's angles turn counterclockwise.
  spinner_angle_ = std::fmod(spinner_angle_ - 360.0 / kSecondsPerTurn * dt, 360.0);
}

void SignInOverlay::OnDraw(Canvas& canvas) {
  if (alpha <= 0 || !DrawsOverlay()) return;
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), kBackdropAlpha * alpha);
  const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
  if (game().assets.Sprite(kSpinnerSprite)) {
    canvas.DrawSprite(kSpinnerSprite, 0, cx, cy, 1, 1, spinner_angle_, Color::White(), alpha);
    return;
  }
  // A ring of dots, the leading one brightest.
  const double base = spinner_angle_ * 3.14159265358979 / 180.0;
  for (int i = 0; i < kSpinnerDots; ++i) {
    const double a = base - i * 2 * 3.14159265358979 / kSpinnerDots;
    const double fade = (i + 1.0) / kSpinnerDots;
    canvas.FillCircle(cx + std::cos(a) * kSpinnerRadius, cy - std::sin(a) * kSpinnerRadius,
                      9 + 5 * fade, Color::White(), alpha * fade);
  }
}

}  // namespace zel
