#pragma once
#include <string>
#include <vector>

namespace zel {

// Every sprite the world map's own objects draw (buttons, labels, top bar, new-world
// animation), the same on every world's map.
std::vector<std::string> WorldMapArt();
// The rate-app and contest panels' art, drawn over the game room.
std::vector<std::string> RateAppArt(const std::string& language);

}  // namespace zel
