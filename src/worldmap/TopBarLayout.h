#pragma once
#include "worldmap/DesignScale.h"

namespace zel {

// Where the top bar's parts stand. The bar was laid out on a 720-wide screen; its x positions
// are those of that design, scaled to the width of the map's view (1.5 on the 1080-wide map),
// so that the options button, the money and the hint counter keep their places together.
namespace top_bar {
inline constexpr double kBarHeight = 150;    // used while the bar's art is missing
inline constexpr double kTabHeight = 110;    // used while the tab art is missing
inline constexpr double kOptionsX = 58;      // the options button's centre
inline constexpr double kCashOffsetX = -35;  // the cash panel's centre from the bar's centre
inline constexpr double kTicketsX = 625;     // the hint counter's origin

// A design x position (or offset) on a view `view_w` wide.
inline constexpr double DesignX(double view_w, double x) {
  return x * DesignScale(view_w);
}
}  // namespace top_bar

}  // namespace zel
