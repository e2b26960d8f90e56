#pragma once

namespace zel {

class Game;

// Registers the game's later layers with a fresh context, as the desktop build runs them.
void WireDesktop(Game& game);

}  // namespace zel
