#pragma once
#include "core/ui/PressTracker.h"
#include "multiplayer/MenuScreenPart.h"

namespace zel {

// The cancel button of the hot-seat screen: back to the mode selection, by a release on it
// or by the back key, once it has faded in.
class HotseatCancelButton : public PressRules<MenuScreenPart> {
 public:
  static constexpr double kFadeInStep = 0.07;  // per frame
  static constexpr const char* kSprite = "spr_hotseat_cancel_button";

  int steeringEnabled = 0;
  bool animatingFadeIn = true;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;
  void OnBackUp() override;

  void CancelHotSeat();

 private:
  void Click();
};

}  // namespace zel
