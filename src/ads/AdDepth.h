#pragma once

namespace zel::AdDepth {

// Full-screen ads lie over the map and its menus, under the sign-in overlay and popups.
inline constexpr int FullScreen = 800'000;
inline constexpr int FullScreenButton = 800'001;
// The map figure stands over the map, under the top bar (1000).
inline constexpr int MapFigure = 990;
// The banner takes the seats' place in the game room. It shows as the end panel comes up,
// so it lies over the panel's veil (the panel's own art stands lower on the screen).
inline constexpr int Banner = 110;

}  // namespace zel::AdDepth
