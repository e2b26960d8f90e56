/*
 * Tracks the pressed state through shows_pressed_ and the pointer through pointer_over_, which
 * turns global moves into a leave event.
 */
#include "core/ui/ui_VectorButton.h"

namespace zel {

void ui_VectorButton::OnCreate() {
  if (releasedImage.empty()) releasedImage = sprite;
  sprite = releasedImage;
}

void ui_VectorButton::ShowReleasedArt() {
  sprite = releasedImage;
  shows_pressed_ = false;
}

void ui_VectorButton::OnPress(double, double) {
  if (!InputAllowed()) return;
  if (!pressedImage.empty()) sprite = pressedImage;
  shows_pressed_ = true;
  OnPressed();
}

void ui_VectorButton::OnRelease(double, double) {
  if (!shows_pressed_) return;
  ShowReleasedArt();
  OnReleased();
  OnClick();
}

void ui_VectorButton::OnGlobalPress(double px, double py) {
  // Recorded at the press itself, so a touch that lands on the button and slides off in its first
  // move still counts as leaving.
  pointer_over_ = HitTest(px, py);
}

void ui_VectorButton::OnGlobalMove(double px, double py) {
  bool over = HitTest(px, py);
  if (pointer_over_ && !over) {
    ShowReleasedArt();
    OnReleased();
  }
  pointer_over_ = over;
}

}  // namespace zel
