/*
 * Sets its own depth after the base's set-up, which could otherwise replace it.
 */
#include "worldmap/Map_Tickets_Panel.h"

namespace zel {

void Map_Tickets_Panel::OnCreate() {
  Tickets_Panel::OnCreate();
  depth = kDepth;
}

}  // namespace zel
