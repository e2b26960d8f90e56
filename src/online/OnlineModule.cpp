#include "online/OnlineModule.h"

#include "core/Game.h"
#include "online/GameServerClient.h"

namespace zel {

void RegisterOnlineModule(Game& game) {
  RegisterOnlineModule(game, nullptr);
}

void RegisterOnlineModule(Game& game, std::shared_ptr<NickDialog> nick_dialog) {
  game.SetOnline(std::make_unique<GameServerClient>(std::move(nick_dialog)));
}

}  // namespace zel
