#pragma once
#include <string>

#include "game/Action_Notification_Base.h"

namespace zel {

// The avatar of the seat on turn, shown for the whole of an automatic seat's turn: its
// portrait on the white disc inside the seat's colour ring.
class Action_Notification_Player : public Action_Notification_Base {
 public:
  static constexpr double kPortraitSize = 120;
  static constexpr double kPortraitRadius = 55;  // the colour ring's inner edge
  static constexpr double kPictureLift = 6;      // a downloaded picture sits this much higher

  int id_player = -1;
  std::string portrait;
  bool picture = false;

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
