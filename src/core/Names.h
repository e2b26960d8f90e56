#pragma once
#include <string>
#include <vector>

namespace zel {

class Game;

// Bot names and portraits, and the place names of the world map.
void LoadNames(Game& game);
void LoadPlayerProfiles(Game& game);

}  // namespace zel
