/*
 * Holds the button at its creation-time y by restoring it before each draw; SceneY adds the view's
 * top.
 */
#include "core/ui/ui_ButtonSingleImage.h"

namespace zel {

void ui_ButtonSingleImage::OnCreate() {
  screen_fixed = true;
  initialPos = y;
}

void ui_ButtonSingleImage::OnDraw(Canvas& canvas) {
  y = initialPos;
  KitButton::OnDraw(canvas);
}

double ui_ButtonSingleImage::SceneY() const {
  return y + scene().view().y;
}

}  // namespace zel
