#pragma once
#include <nlohmann/json.hpp>

#include "core/Record.h"
#include "game/Action_Notification_Base.h"

namespace zel {

// The piece an automatic seat landed on, a small tilted copy of the wheel's piece.
class Action_Notification_Wheel_Piece : public Action_Notification_Base {
 public:
  static constexpr double kScale = 0.4;
  static constexpr double kRotation = 331;
  // The piece's pivot (the wheel's centre) lies this far from the notification's place.
  static constexpr double kPivotX = -110, kPivotY = 100;

  Record piece;  // the landed WheelPieceRecord, as the controller's `wheel_prize` held it

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
