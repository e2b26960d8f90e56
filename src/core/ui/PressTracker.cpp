/*
 * Arms the control on an allowed press and disarms it before OnClick runs, so the click handler
 * already sees isPressed false.
 */
#include "core/ui/PressTracker.h"

namespace zel {

void PressTracker::OnPress(double, double) {
  if (!InputAllowed()) return;
  isPressed = true;
  ShowPressed();
}

void PressTracker::OnLeave() {
  if (!isPressed) return;
  isPressed = false;
  ShowReleased();
}

void PressTracker::OnRelease(double, double) {
  if (!isPressed) return;
  isPressed = false;
  OnClick();
  ShowReleased();
}

}  // namespace zel
