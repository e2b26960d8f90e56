#pragma once
#include <string>
#include <vector>

namespace zel {

class Game;

// Every sprite the game room's objects draw in the game's language, so that it can be made
// before the room opens.
std::vector<std::string> GameRoomArt(Game& game);

}  // namespace zel
