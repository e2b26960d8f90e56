#pragma once
#include "multiplayer/MenuScreenPart.h"

namespace zel {

// The title of the Facebook games screen, sliding in with the add-game button.
class FbModeCaption : public MenuScreenPart {
 public:
  double finalPosX = 0;
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
