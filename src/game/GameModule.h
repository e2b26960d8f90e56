#pragma once

namespace zel {

class Game;

// Registers the game room (the Level scene and its kinds) with a context.
void RegisterGameModule(Game& game);

}  // namespace zel
