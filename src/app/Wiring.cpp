#include "app/Wiring.h"

#include "ads/AdsModule.h"
#include "core/Game.h"
#include "game/GameModule.h"
#include "multiplayer/MultiplayerModule.h"
#include "online/OnlineModule.h"
#include "worldmap/WorldMapModule.h"

namespace zel {

void WireDesktop(Game& game) {
  RegisterGameModule(game);
  RegisterWorldMapModule(game);
  RegisterOnlineModule(game);
  RegisterMultiplayerModule(game);
  RegisterAdsModule(game);
}

}  // namespace zel
