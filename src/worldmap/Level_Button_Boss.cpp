/*
 * Adds a Front_Glow at the boss button's position when it becomes active.
 */
#include "worldmap/Level_Button_Boss.h"

#include "worldmap/Front_Glow.h"

namespace zel {

void Level_Button_Boss::ShowActive() {
  Level_Button::ShowActive();
  scene().CreateAt<Front_Glow>(x, y);
}

}  // namespace zel
