#include "multiplayer/MultiplayerModule.h"

#include <string>
#include <vector>

#include "core/Game.h"
#include "multiplayer/DeletePlayerObject.h"
#include "multiplayer/HotseatConfirm.h"
#include "multiplayer/HotseatPlayer.h"
#include "multiplayer/MultiPlayerMenu.h"

namespace zel {

void RegisterMultiplayerModule(Game& game) {
  game.hooks.open_multiplayer_menu = [](Game& g) { MultiPlayerMenu::OpenMultiplayerMenu(g); };
  // Every hot-seat seat's portrait, empty seats included, so an added player gets another.
  game.hooks.hotseat_avatars = [](Game& g) {
    std::vector<std::string> held;
    if (!g.engine.HasCurrentScene()) return held;
    for (HotseatPlayer* seat : g.engine.scene().All<HotseatPlayer>())
      if (!seat->avatar.empty()) held.push_back(seat->avatar);
    return held;
  };

  // Default art of the menu's kinds, warmed up at start.
  Engine& e = game.engine;
  e.RegisterKindArt("MultiPlayerMenu", MultiPlayerMenu::kSprite);
  e.RegisterKindArt("HotseatPlayer_plus", HotseatPlayer::kPlusSprite);
  e.RegisterKindArt("DeletePlayerObject", DeletePlayerObject::kSprite);
  e.RegisterKindArt("HotseatConfirm_dim", HotseatConfirm::kDimSprite);
  e.RegisterKindArt("HotseatConfirm_lit", HotseatConfirm::kLitSprite);
}

}  // namespace zel
