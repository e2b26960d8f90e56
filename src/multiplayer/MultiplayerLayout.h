#pragma once
#include <cmath>

namespace zel::mp {

// Drawing order: the menu lies over the map and under the top bar (1000) and its tabs.
inline constexpr int kMenuDepth = 900;
inline constexpr int kPartDepth = 910;
inline constexpr int kRemoveButtonDepth = 915;

// The panel's slide, in scene units per frame.
inline constexpr double kPanelSlideSpeed = 60;
inline constexpr double kSlowingDistance = 400;

// Sizes the screens are laid out for while their art is missing (scene units of the
// 1080-wide map view).
inline constexpr double kHotseatButtonW = 860, kHotseatButtonH = 130;
inline constexpr double kOnlineButtonW = 480, kOnlineButtonH = 130;
inline constexpr double kIconSize = 130;
inline constexpr double kSeatFrameW = 164, kSeatFrameH = 190;
// The middle of the seat frame art's name band, below the frame's top.
inline constexpr double kSeatNameY = 150;
inline constexpr double kPortraitBox = 120;
inline constexpr double kRemoveButtonSize = 44;
inline constexpr double kPlusSize = 110;
inline constexpr double kPlayButtonW = 420, kPlayButtonH = 120;
inline constexpr double kCancelButtonW = 300, kCancelButtonH = 100;

// Moves `value` toward `target` by `step`, landing on it exactly: steps of a tenth or of
// 0.07 never add up to exactly 1 in floating point.
inline double Approach(double value, double target, double step) {
  if (std::abs(target - value) <= step + 1e-9) return target;
  return value < target ? value + step : value - step;
}

}  // namespace zel::mp
