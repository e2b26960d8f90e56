#pragma once
#include "game/Action_Notification_Base.h"

namespace zel {

// An automatic seat's solution. A wrong one gets the wrong mark: once the notification is
// fully shown the mark fades in over it with the miss sound, and then stands alone.
class Action_Notification_Solve : public Action_Notification_Base {
 public:
  static constexpr const char* kSprite = "spr_notification_solve";
  static constexpr const char* kWrongSprite = "spr_notification_solve_wrong";
  static constexpr const char* kWrongSound = "NoLetterSound";

  bool wrong = false;
  double overlay_wrong = 0;  // the wrong mark's alpha

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
