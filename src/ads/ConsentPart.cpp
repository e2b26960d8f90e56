/*
 * Starts a consent part invisible, with its fade-in already switched on.
 */
#include "ads/ConsentPart.h"

namespace zel {

void ConsentPart::OnCreate() {
  depth = kDepth;
  screen_fixed = true;
  alpha = 0;
  animationSpeed = 4;
  apearAnimation = true;
}

}  // namespace zel
