#pragma once
#include "core/GameObject.h"

namespace zel {

// The press rules every press-and-release button of the kit shares. A press arms the button
// (only when InputAllowed), the finger leaving disarms it, and a release over it clicks only
// when it is still armed: a press elsewhere released over it, or a press that slid off and
// back, clicks nothing. Pressed looks grey unless a subclass shows it another way.
class KitButton : public GameObject {
 public:
  static constexpr Color kPressedTint = Color::Rgb(128, 128, 128);

  bool isPressed = false;

  // The click; a subclass's action.
  virtual void OnClick() {}
  // Conditions in front of the press (an input gate, a panel on top). A refused press leaves
  // the button released, so the following release clicks nothing.
  virtual bool InputAllowed() { return true; }

  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;

 protected:
  virtual void ShowPressed() { tint = kPressedTint; }
  virtual void ShowReleased() { tint = Color::White(); }
};

}  // namespace zel
