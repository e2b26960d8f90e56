#pragma once
#include "core/ui/PressTracker.h"

namespace zel {

// The room's back button at the top-left corner, and the one road out of the room: back
// to the world map, or the Level scene again with the same mode globals.
class LevelBackButton : public PressTracker {
 public:
  static constexpr const char* kSprite = "spr_gameroom_back_button";

  void OnCreate() override;
  bool InputAllowed() override;
  void OnClick() override { LeaveGame(); }
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;

  void LeaveGame();
  void RestartGame();

 private:
  static constexpr int kLeaveTimer = 0;
  static constexpr int kRestartTimer = 1;
  static constexpr int kRestartWaitTimer = 2;
  bool RateAppPanelOpen();
};

}  // namespace zel
