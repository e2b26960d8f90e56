#pragma once
#include "core/ui/KitButton.h"

namespace zel {

// A grey-when-pressed button that keeps its place on the screen while the view scrolls.
// Its creator gives y as a distance from the view top; that y is kept as initialPos and
// restored every draw, so moving the button means changing initialPos.
class ui_ButtonSingleImage : public KitButton {
 public:
  double initialPos = 0;

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;

 protected:
  // Where the button stands in scene coordinates this frame (for drawing over it).
  double SceneY() const;
};

}  // namespace zel
