#pragma once
#include "game/Tickets_Panel.h"

namespace zel {

// The hint counter as it stands in the map's top bar: the game room's counter, drawn over
// the bar.
class Map_Tickets_Panel : public Tickets_Panel {
 public:
  static constexpr int kDepth = 1010;  // the bar draws at 1000

  void OnCreate() override;
};

}  // namespace zel
