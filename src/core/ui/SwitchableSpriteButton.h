#pragma once
#include <string>

#include "core/ui/KitButton.h"

namespace zel {

// A button that shows other art while pressed instead of turning grey. buttonSprite is the
// art it has when created (taken from sprite unless set before); pressedSprite is the
// subclass's, and without one the art does not change.
class SwitchableSpriteButton : public KitButton {
 public:
  std::string buttonSprite;
  std::string pressedSprite;

  void OnCreate() override;

 protected:
  void ShowPressed() override;
  void ShowReleased() override;
};

}  // namespace zel
