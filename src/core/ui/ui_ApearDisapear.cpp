#include "core/ui/ui_ApearDisapear.h"

#include "core/Utilities.h"

namespace zel {

namespace {
// Fades that add a fixed share per frame can land a hair short of their end.
constexpr double kAlphaEps = 1e-9;
}  // namespace

void ui_ApearDisapear::StartFadeOut() {
  apearAnimation = false;
  disapearAnimation = true;
}

void ui_ApearDisapear::OnStep() {
  double dt = delta_time_sec(game());
  if (apearAnimation) {
    double next = alpha + animationSpeed * dt;
    alpha = next >= 1 - kAlphaEps ? 1.0 : next;
    OnAlphaChanged();
    if (alpha >= 1) apearAnimation = false;
  }
  if (disapearAnimation) {
    double next = alpha - animationSpeed * dt;
    alpha = next <= kAlphaEps ? 0.0 : next;
    OnAlphaChanged();
    if (alpha <= 0) {
      disapearAnimation = false;
      OnFadedOut();
    }
  }
}

}  // namespace zel
