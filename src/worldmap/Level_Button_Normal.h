#pragma once
#include "worldmap/Level_Button.h"

namespace zel {

// A normal level: three bots, one sentence to win, no label.
class Level_Button_Normal : public Level_Button {
 public:
  Level_Button_Normal()
      : Level_Button(1, "spr_level_button_normal", "spr_level_glow_normal", 150) {}
};

}  // namespace zel
