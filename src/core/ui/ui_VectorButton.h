#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

// A button whose pressed state is the art on show. A press shows pressedImage and runs
// OnPressed; the pointer leaving shows releasedImage and runs OnReleased whether the button
// was pressed or not (the pointer merely passing over counts); a release over it clicks only
// while the pressed art is on show: releasedImage, then OnReleased, then OnClick.
class ui_VectorButton : public GameObject {
 public:
  std::string releasedImage;  // taken from sprite at creation unless set before
  std::string pressedImage;   // the subclass's

  virtual void OnClick() {}
  virtual void OnPressed() {}
  virtual void OnReleased() {}
  // Conditions in front of the press; a refused press changes nothing.
  virtual bool InputAllowed() { return true; }

  bool ShowsPressed() const { return shows_pressed_; }

  void OnCreate() override;
  void OnPress(double px, double py) override;
  void OnRelease(double px, double py) override;
  // Leaving is tracked here from every move, not only after a press on the button.
  void OnLeave() override {}
  void OnGlobalPress(double px, double py) override;
  void OnGlobalMove(double px, double py) override;

 private:
  void ShowReleasedArt();

  // Stands for "pressedImage is on show", also when the subclass gave no pressed art.
  bool shows_pressed_ = false;
  bool pointer_over_ = false;
};

}  // namespace zel
