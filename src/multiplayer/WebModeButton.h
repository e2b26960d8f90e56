#pragma once
#include "multiplayer/MultiplayerModeButton.h"

namespace zel {

// Web mode: a quick game in a room the game server fills. Its road (sign-in, then the
// search) comes with the web games; until then the button shows and takes no press.
class WebModeButton : public MultiplayerModeButton {
 public:
  WebModeButton(double px, double py);
  void ChooseWebMode() {}

 protected:
  void Choose() override { ChooseWebMode(); }
  bool Available() const override { return false; }
  void DrawTexts(Canvas& canvas, double cx, double cy, double s, double a) override;
};

}  // namespace zel
