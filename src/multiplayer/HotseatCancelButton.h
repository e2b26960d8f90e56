#pragma once
#include "multiplayer/MenuCancelButton.h"

namespace zel {

// The cancel button of the hot-seat screen: back to the mode selection.
class HotseatCancelButton : public MenuCancelButton {
 public:
  void CancelHotSeat();

 protected:
  void Cancel() override { CancelHotSeat(); }
};

}  // namespace zel
