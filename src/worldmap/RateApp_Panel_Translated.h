#pragma once
#include <string>

#include "core/GameObject.h"
#include "worldmap/RateAppPanelBase.h"

namespace zel {

// The rate-app panel of the other languages: a background, two texts at one scale, and the
// language's own accept and decline art.
class RateApp_Panel_Translated : public RateAppPanelBase {
 public:
  void OnCreate() override;
  void CreateButtons() override;
  void OnDraw(Canvas& canvas) override;

  std::string text_1, text_2;
  double text_scale = 1;
};

// A button with its language's two-frame art (0 released, 1 pressed) and a press handling
// of its own.
class RateAppTranslatedButton : public GameObject {
 public:
  void OnCreate() override;
  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;
  virtual void OnClick() = 0;

  bool pressed = false;

 protected:
  std::string art_prefix_;
};

class RateApp_Button_Translated : public RateAppTranslatedButton {
 public:
  RateApp_Button_Translated() { art_prefix_ = "spr_rate_app_button_"; }
  void OnClick() override;
};

class RateApp_Decline_Translated : public RateAppTranslatedButton {
 public:
  RateApp_Decline_Translated() { art_prefix_ = "spr_rate_app_decline_"; }
  void OnClick() override;
};

}  // namespace zel
