/*
 * Joins the desktop game together: one function registers the module layers on a Game, the other
 * replaces its platform's Facebook service with one built from the game's build settings.
 */
#include "app/Wiring.h"

#include "ads/AdsModule.h"
#include "app/DevGraphFacebook.h"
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

// The identity is copied here, so a later change to config.build does not reach the login.
void UseDesktopFacebook(Game& game) {
  const BuildSettings& build = game.config.build;
  DevGraphFacebook::Settings s;
  s.graph_url = build.desktop_graph_url;
  s.user_id = build.desktop_player_id;
  // The development graph knows each desktop identity by a token of its own.
  s.token = build.desktop_graph_token + "-" + build.desktop_player_id;
  game.platform->facebook = std::make_unique<DevGraphFacebook>(game.log, std::move(s));
}

}  // namespace zel
