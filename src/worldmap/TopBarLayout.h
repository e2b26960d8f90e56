#pragma once

namespace zel {

// Where the top bar's parts stand, in scene units of the 1080-wide world map view.
namespace top_bar {
inline constexpr double kBarHeight = 150;    // used while the bar's art is missing
inline constexpr double kTabHeight = 110;    // used while the tab art is missing
inline constexpr double kOptionsX = 87;      // the options button's centre
inline constexpr double kCashOffsetX = -52;  // the cash panel's centre from the bar's centre
inline constexpr double kTicketsX = 937;     // the hint counter's origin
}  // namespace top_bar

}  // namespace zel
