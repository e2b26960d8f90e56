#pragma once

namespace zel {

class Game;

// Registers the game's scenes: Loading, Logo and the world maps.
void RegisterCoreScenes(Game& game);

}  // namespace zel
