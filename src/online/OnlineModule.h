#pragma once
#include <memory>

namespace zel {

class Game;
class NickDialog;

// Registers the game-server client, sign-in and the connection popup with a context.
void RegisterOnlineModule(Game& game);
// The same, with the change-nick dialog that sign-in opens when the server holds no
// account for the player (none: the game's own dialog).
void RegisterOnlineModule(Game& game, std::shared_ptr<NickDialog> nick_dialog);

}  // namespace zel
