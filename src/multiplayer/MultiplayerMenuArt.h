#pragma once
#include <string>
#include <vector>

namespace zel {

class Game;

// Every sprite the multiplayer menu and its hot-seat setup draw over the world map.
std::vector<std::string> MultiplayerMenuArt(Game& game);

}  // namespace zel
