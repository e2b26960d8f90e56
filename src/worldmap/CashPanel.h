#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

// The player's money in the middle of the top bar, as it stood when the map was entered.
// Pressing it signs the player in when needed and opens the ranking.
class CashPanel : public GameObject {
 public:
  static constexpr double kTextMargin = 90, kTextMaxScale = 0.84;
  std::string money_text;

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double px, double py) override;
};

}  // namespace zel
