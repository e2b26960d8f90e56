#include "app/Wiring.h"

#include "core/Game.h"

namespace zel {

void WireDesktop(Game& /*game*/) {
  // Each layer above core adds its registration here as it arrives.
}

}  // namespace zel
