#pragma once

namespace zel {

// The game runs at a fixed frame rate; frame timers count these frames.
inline constexpr int kFrameRate = 60;

// Converts seconds into frames, rounding to the nearest frame.
inline int SecondsToFrames(double seconds) {
  return static_cast<int>(seconds * kFrameRate + (seconds >= 0 ? 0.5 : -0.5));
}

}  // namespace zel
