#pragma once
#include "core/GameObject.h"

namespace zel {

// The hot-seat hand-over before every turn: the next player takes the device and presses
// it; then the action buttons and a new turn timer come.
class Start_Button : public GameObject {
 public:
  double fade = 0;
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnRelease(double px, double py) override;
  void Press();

 private:
  bool pressed_ = false;
};

}  // namespace zel
