#pragma once

namespace zel {

// The menus were laid out on a 720-wide screen: their positions and distances are those of
// that design times this factor, 1.5 on the 1080-wide scenes.
inline constexpr double kDesignWidth = 720;
inline constexpr double DesignScale(double view_w) {
  return view_w / kDesignWidth;
}

}  // namespace zel
