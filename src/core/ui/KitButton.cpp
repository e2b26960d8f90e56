#include "core/ui/KitButton.h"

namespace zel {

void KitButton::OnPress(double, double) {
  if (!InputAllowed()) return;
  isPressed = true;
  ShowPressed();
}

void KitButton::OnLeave() {
  isPressed = false;
  ShowReleased();
}

void KitButton::OnRelease(double, double) {
  // The engine reports every release over the button, pressed here or not.
  if (isPressed) OnClick();
  isPressed = false;
  ShowReleased();
}

}  // namespace zel
