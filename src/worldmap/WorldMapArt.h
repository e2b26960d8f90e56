#pragma once
#include <string>
#include <vector>

namespace zel {

// Every sprite the world map's own objects draw (buttons, labels, top bar, new-world
// animation), the same on every world's map.
std::vector<std::string> WorldMapArt();

}  // namespace zel
