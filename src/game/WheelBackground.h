#pragma once
#include "core/GameObject.h"

namespace zel {

class Wheel;

// The layer under the shown wheel: it dims the whole room and holds the pointer's stand
// above the rim. The wheel hands it its place and the dimming every frame.
class WheelBackground : public GameObject {
 public:
  static constexpr const char* kHolderSprite = "spr_wheel_pointer_holder";

  Handle<Wheel> wheel;
  double wheel_y = 0;
  double dim_alpha = 0;

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  // The wheel's face, drawn here, hides the room below the line where it spans the view.
  std::optional<double> CoversViewFrom() const override;
};

}  // namespace zel
