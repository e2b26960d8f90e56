#include "multiplayer/MultiplayerModule.h"

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/services/HotseatRoster.h"
#include "core/services/MenuPanels.h"
#include "multiplayer/DeletePlayerObject.h"
#include "multiplayer/HotseatConfirm.h"
#include "multiplayer/HotseatPlayer.h"
#include "multiplayer/MultiPlayerMenu.h"

namespace zel {

namespace {

class MultiplayerMenus : public MenuPanels {
 public:
  void OpenMultiplayerMenu(Game& g) override { MultiPlayerMenu::OpenMultiplayerMenu(g); }
};

// Every hot-seat seat's portrait, empty seats included, so an added player gets another.
class HotseatEntries : public HotseatRoster {
 public:
  std::vector<std::string> HotseatAvatars(Game& g) override {
    std::vector<std::string> held;
    if (!g.engine.HasCurrentScene()) return held;
    for (HotseatPlayer* seat : g.engine.scene().All<HotseatPlayer>())
      if (!seat->avatar.empty()) held.push_back(seat->avatar);
    return held;
  }
};

}  // namespace

void RegisterMultiplayerModule(Game& game) {
  game.SetMenus(std::make_unique<MultiplayerMenus>());
  game.SetHotseatRoster(std::make_unique<HotseatEntries>());

  // Default art of the menu's kinds, warmed up at start.
  Engine& e = game.engine;
  e.RegisterKindArt("MultiPlayerMenu", MultiPlayerMenu::kSprite);
  e.RegisterKindArt("HotseatPlayer_plus", HotseatPlayer::kPlusSprite);
  e.RegisterKindArt("DeletePlayerObject", DeletePlayerObject::kSprite);
  e.RegisterKindArt("HotseatConfirm_dim", HotseatConfirm::kDimSprite);
  e.RegisterKindArt("HotseatConfirm_lit", HotseatConfirm::kLitSprite);
}

}  // namespace zel
