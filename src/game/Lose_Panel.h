#pragma once
#include "core/GameObject.h"

namespace zel {

// The end panel after a bot has solved a single-player sentence; its button goes back to
// the map.
class Lose_Panel : public GameObject {
 public:
  double fade = 0;
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRelease(double px, double py) override;
};

}  // namespace zel
