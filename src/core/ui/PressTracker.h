#pragma once
#include "core/GameObject.h"

namespace zel {

// The press rules every control of the game shares, over whatever object the control is.
// A press arms the control (only when InputAllowed), the finger leaving disarms it, and a
// release over it clicks only while it is still armed: a press elsewhere released over it,
// or a press that slid off and back, clicks nothing. How an armed control looks is the
// control's own affair.
template <class Base>
class PressRules : public Base {
 public:
  bool isPressed = false;

  // The click; a subclass's action.
  virtual void OnClick() {}
  // Conditions in front of the press (an input gate, a panel on top, a locked key). A
  // refused press leaves the control released, so the following release clicks nothing.
  virtual bool InputAllowed() { return true; }

  void OnPress(double, double) override {
    if (!InputAllowed()) return;
    isPressed = true;
    ShowPressed();
  }
  void OnLeave() override {
    if (!isPressed) return;
    isPressed = false;
    ShowReleased();
  }
  void OnRelease(double, double) override {
    if (!isPressed) return;
    isPressed = false;
    OnClick();
    ShowReleased();
  }

 protected:
  // The armed look, and back; the released look comes after the click.
  virtual void ShowPressed() {}
  virtual void ShowReleased() {}
};

// The tracker on a plain game object: the base of most controls.
using PressTracker = PressRules<GameObject>;

}  // namespace zel
