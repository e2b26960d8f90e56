#pragma once
#include "core/GameObject.h"

namespace zel {

// The room's back button at the top-left corner, and the one road out of the room: back
// to the world map, or the Level scene again with the same mode globals.
class LevelBackButton : public GameObject {
 public:
  static constexpr const char* kSprite = "spr_gameroom_back_button";
  int isPressed = 0;

  void OnCreate() override;
  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;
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
