/*
 * Connects the multiplayer menu to the game through three hooks: opening the menu, listing the
 * portraits held by hot-seat seats, and naming the art for each world map scene. The two service
 * objects hold no state and look up the current scene or menu when called. The art callback builds
 * its list when it runs, not at registration.
 */
#include "multiplayer/MultiplayerModule.h"

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/WorldHelpers.h"
#include "core/services/HotseatRoster.h"
#include "core/services/MenuPanels.h"
#include "multiplayer/HotseatPlayer.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerMenuArt.h"
#include "worldmap/WorldMapModule.h"

namespace zel {

namespace {

class MultiplayerMenus : public MapMenuPanels {
 public:
  void OpenMultiplayerMenu(Game& g) override { MultiPlayerMenu::OpenMultiplayerMenu(g); }
};

// Every hot-seat seat's portrait, empty seats included, so an added player gets another.
class HotseatEntries : public HotseatRoster {
 public:
  std::vector<std::string> HotseatAvatars(Game& g) override {
    std::vector<std::string> held;
    // With no current scene there are no seats to read, so the answer is an empty list.
    if (!g.engine.HasCurrentScene()) return held;
    for (HotseatPlayer* seat : g.engine.scene().All<HotseatPlayer>())
      if (!seat->avatar.empty()) held.push_back(seat->avatar);
    return held;
  }
};

}  // namespace

void RegisterMultiplayerModule(Game& game) {
  // The game takes ownership of both service objects.
  game.SetMenus(std::make_unique<MultiplayerMenus>());
  game.SetHotseatRoster(std::make_unique<HotseatEntries>());

  // The menu opens over every world's map.
  for (int w = 1; w <= kWorldScenes; ++w)
    game.engine.AddSceneArt(GetRoomForCurrentWorld(w),
                            [&game] { return MultiplayerMenuArt(game); });
}

}  // namespace zel
