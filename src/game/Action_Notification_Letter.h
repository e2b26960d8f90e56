#pragma once
#include <string>

#include "game/Action_Notification_Base.h"

namespace zel {

// The letter an automatic seat named, on a card, with the number of cells it uncovered in a
// badge, or the miss frame over the card when it found none.
class Action_Notification_Letter : public Action_Notification_Base {
 public:
  static constexpr const char* kCardSprite = "spr_notification_letter_card";
  static constexpr const char* kBadgeSprite = "spr_notification_count_badge";
  static constexpr const char* kMissSprite = "spr_notification_letter_miss";
  static constexpr double kBadgeX = 38, kBadgeY = 64;

  std::string letter;
  int count = 0;

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
