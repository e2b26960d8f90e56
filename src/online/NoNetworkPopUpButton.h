#pragma once
#include "core/GameObject.h"
#include "engine/Handle.h"

namespace zel {

class NoNetworkPopUp;

// The connection popup's OK. It takes presses only once the popup has faded in.
class NoNetworkPopUpButton : public GameObject {
 public:
  static constexpr double kWidth = 260, kHeight = 100;
  static constexpr double kLabelWidth = 160;

  explicit NoNetworkPopUpButton(NoNetworkPopUp* popup);

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;

  // Operation 0.
  void Confirm();

  double fade = 0;
  int takes_presses = 0;
  bool pressed = false;

 private:
  Handle<NoNetworkPopUp> popup_;
};

}  // namespace zel
