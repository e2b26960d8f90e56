#pragma once

namespace zel {

class Game;

// Registers the game's later layers with a fresh context, as the desktop build runs them.
void WireDesktop(Game& game);

// The desktop build's Facebook: the login of its identity against the development graph
// the build names (none named: every login fails). Before Boot.
void UseDesktopFacebook(Game& game);

}  // namespace zel
