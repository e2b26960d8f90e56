#pragma once
#include "core/GameObject.h"

namespace zel {

// The pulsing light over the active boss button.
class Front_Glow : public GameObject {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  double pulse_alpha = 0;
  bool rising = true;
  static constexpr double kPulseSpeed = 0.2;  // per second
  static constexpr double kPulseTop = 0.2;
  static constexpr double kBaseAlpha = 0.7;
};

}  // namespace zel
