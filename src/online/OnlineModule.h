#pragma once

namespace zel {

class Game;

// Registers the game-server client, sign-in and the connection popup with a context.
void RegisterOnlineModule(Game& game);

}  // namespace zel
