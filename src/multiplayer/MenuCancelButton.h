#pragma once
#include "core/ui/PressTracker.h"
#include "multiplayer/MenuScreenPart.h"

namespace zel {

// The cancel button of a menu screen (hot seat, web search): it fades in, then a release on
// it or the back key clicks it once and runs the screen's Cancel.
class MenuCancelButton : public PressRules<MenuScreenPart> {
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

 protected:
  virtual void Cancel() = 0;

 private:
  void Click();
};

}  // namespace zel
