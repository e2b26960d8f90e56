#pragma once

namespace zel {

// Input as it arrives from the platform: pointer positions in window pixels.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, BackDown, BackUp };
  Kind kind;
  double px = 0, py = 0;
};

}  // namespace zel
