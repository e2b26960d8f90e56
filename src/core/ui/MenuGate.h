#pragma once
#include "core/Game.h"

namespace zel {

// Whether the main menu takes input now. The menus' layer answers through the hook; a game
// without menus (tests, the game room alone) is always open.
inline bool MainMenuControlEnabled(Game& game) {
  return !game.hooks.main_menu_control_enable || game.hooks.main_menu_control_enable(game);
}

}  // namespace zel
