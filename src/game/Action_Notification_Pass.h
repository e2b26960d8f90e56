#pragma once
#include "game/Action_Notification_Base.h"

namespace zel {

// An automatic seat's pass.
class Action_Notification_Pass : public Action_Notification_Base {
 public:
  static constexpr const char* kSprite = "spr_notification_pass";
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
