#pragma once

namespace zel {

class Game;

// Registers the world map's controller, level buttons and menus with a context.
void RegisterWorldMapModule(Game& game);

}  // namespace zel
