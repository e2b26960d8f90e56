#pragma once
#include "game/Action_Notification_Base.h"

namespace zel {

// Online, while a remote player's moves are awaited: a line of text over three dots that
// light up one after another, then darken together.
class Waiting_For_Player : public Action_Notification_Base {
 public:
  static constexpr double kDotStep = 3;  // brightness per second
  static constexpr double kTextAbove = 80, kDotSpacing = 24;

  double dots[3] = {0, 0, 0};

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

 private:
  bool darkening_ = false;
};

}  // namespace zel
