#pragma once
#include "multiplayer/MultiplayerModeButton.h"

namespace zel {

// Hot seat: two to four people on this device. Opens the hot-seat setup.
class HotseatButton : public MultiplayerModeButton {
 public:
  HotseatButton(double px, double py);
  void ChooseHotSeat();

 protected:
  void Choose() override;
  void DrawTexts(Canvas& canvas, double cx, double cy, double s, double a) override;
};

}  // namespace zel
