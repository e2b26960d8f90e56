#pragma once
#include "worldmap/Level_Button.h"

namespace zel {

// The boss level at the top of a world: one bot, five sentences to win, a place-name label
// and, while it is the active level, a front glow over it.
class Level_Button_Boss : public Level_Button {
 public:
  Level_Button_Boss() : Level_Button(3, "spr_level_button_boss", "spr_level_glow_boss", 210) {}
  void ShowActive() override;
};

}  // namespace zel
