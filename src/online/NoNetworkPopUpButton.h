#pragma once
#include "core/ui/PressTracker.h"
#include "engine/Handle.h"

namespace zel {

class NoNetworkPopUp;

// The connection popup's OK. It takes presses only once the popup has faded in.
class NoNetworkPopUpButton : public PressTracker {
 public:
  static constexpr double kWidth = 260, kHeight = 100;
  static constexpr double kLabelWidth = 160;

  explicit NoNetworkPopUpButton(NoNetworkPopUp* popup);

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override { return takes_presses != 0; }
  void OnClick() override { Confirm(); }

  // Operation 0.
  void Confirm();

  double fade = 0;
  int takes_presses = 0;

 private:
  Handle<NoNetworkPopUp> popup_;
};

}  // namespace zel
