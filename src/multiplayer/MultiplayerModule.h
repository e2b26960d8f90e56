#pragma once

namespace zel {

class Game;

// Registers the multiplayer menu with a fresh context: the multiplayer tab opens it through
// the game's MenuPanels, and the hot-seat seats tell the portrait picker what they hold.
void RegisterMultiplayerModule(Game& game);

}  // namespace zel
