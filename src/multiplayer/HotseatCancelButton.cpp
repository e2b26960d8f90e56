/*
 * Sends the player from the hot-seat screen back through the menu, if there is one.
 */
#include "multiplayer/HotseatCancelButton.h"

#include "multiplayer/MultiPlayerMenu.h"

namespace zel {

void HotseatCancelButton::CancelHotSeat() {
  if (MultiPlayerMenu* m = menu()) m->BackToModeSelection();
}

}  // namespace zel
