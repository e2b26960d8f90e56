#pragma once
#include "core/GameObject.h"

namespace zel {

// The end panel after a human's solve in single player and hot seat, and after any solve
// online. Its button goes on: the level's next sentence or the map, a rematch, or back.
class Win_Panel : public GameObject {
 public:
  double fade = 0;
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRelease(double px, double py) override;
};

}  // namespace zel
