#pragma once
#include "core/ui/MenuOverlay.h"
#include "core/ui/PressTracker.h"

namespace zel {

// Tells the player that their time in a Facebook game ran out (the game is closed on the
// server). It keeps the menu shut until its button is released.
class TimeOutPopUp : public MenuOverlay {
 public:
  static constexpr double kFadeStep = 0.06;  // per frame
  // The card's art and its size; the characters are this name and 1 or 2.
  static constexpr const char* kSprite = "spr_TimeOutPopUpBackground";
  static constexpr const char* kCharacterSprite = "spr_TimeOutPopUpCharacter";
  static constexpr double kWidth = 520, kHeight = 340;

  double fadingAlpha = 0;
  bool animatingFadeOut = false;
  int character = 1;  // which of the two character pictures

  TimeOutPopUp() : MenuOverlay(MenuOverlayKind::TimeOutPopUp) {}

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void SetUpTimeOutPopUp();
  void CloseTimeOutPopUp();
};

// The popup's OK button: a press at any time, a release on it closes the popup.
class TimeOutOkButton : public PressTracker {
 public:
  static constexpr const char* kSprite = "spr_TimeOutOkButton";
  static constexpr double kWidth = 200, kHeight = 80;

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnClick() override;
};

}  // namespace zel
