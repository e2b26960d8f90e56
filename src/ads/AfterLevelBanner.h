#pragma once
#include "ads/Ad_BaseObject.h"

namespace zel {

// An ad shown in the game room when a sentence is solved: the seats fade away, the board
// moves down and the ad fades in where the seats were. It waits off screen, across scenes,
// for the next solved sentence; while it waits no level request goes out.
class AfterLevelBanner : public Ad_BaseObject {
 public:
  static constexpr int receiveEvent = 15;
  int wasShowed = 0;
  int apearAnimation = 0;
  static constexpr double apearAnimationSpeed = 2;
  static constexpr double adToShowPositionY = 100;

  void SetUpPresenter() override;
  void ApplyLoadedImages() override;
  void HandleAdClick() override;
  void ScheduleRegistration();
  void RegisterAsEventsReceiver();
  void ShowAfterSolve();

  void OnCreate() override;
  void OnSceneStart() override;
  void OnTimer(int n) override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

 private:
  static constexpr int kRegisterTimer = 1;
};

}  // namespace zel
