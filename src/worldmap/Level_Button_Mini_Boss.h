#pragma once
#include "worldmap/Level_Button.h"

namespace zel {

// A mini-boss level: two bots, three sentences to win, a place-name label.
class Level_Button_Mini_Boss : public Level_Button {
 public:
  Level_Button_Mini_Boss()
      : Level_Button(2, "spr_level_button_mini_boss", "spr_level_glow_mini_boss", 170) {}
};

}  // namespace zel
