#pragma once
#include "multiplayer/MultiplayerModeButton.h"

namespace zel {

// Turn-based games with Facebook friends. Its road (sign-in, then the games list) comes
// with the Facebook games; until then the button shows and takes no press.
class FbModeButton : public MultiplayerModeButton {
 public:
  FbModeButton(double px, double py);
  void OnCreate() override;
  void ChooseFacebookMode() {}

 protected:
  void Choose() override { ChooseFacebookMode(); }
  bool Available() const override { return false; }
  void DrawTexts(Canvas& canvas, double cx, double cy, double s, double a) override;
};

}  // namespace zel
