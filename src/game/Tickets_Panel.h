#pragma once
#include "core/GameObject.h"

namespace zel {

// The hint counter of single player, fixed to the screen at the top right.
class Tickets_Panel : public GameObject {
 public:
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void FixOnScreen();
  void AnimateCountChange() {}
};

}  // namespace zel
