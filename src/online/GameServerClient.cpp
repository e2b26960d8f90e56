#include "online/GameServerClient.h"

#include "core/Game.h"
#include "online/Facebook.h"
#include "online/Google_Play.h"
#include "online/NetworkManager.h"
#include "online/NoNetworkPopUp.h"

namespace zel {

Object* GameServerClient::CreateNetworkManager(Game&, Scene& scene) {
  return scene.Create<NetworkManager>();
}

bool GameServerClient::StartSignIn(Game& game, Scene& scene) {
  auto* gp = scene.Create<Google_Play>(nick_dialog_);
  game.Google_Play = Handle<Object>(gp);
  game.Facebook = Handle<Object>(scene.Create<Facebook>());
  gp->EnsureSignedIn();
  return true;
}

void GameServerClient::IgnoreNextPopup(Game& game) {
  if (NetworkManager* nm = NetworkManager::Of(game)) ++nm->ignore_popup;
}

void GameServerClient::UploadProgress(Game& game) {
  if (NetworkManager* nm = NetworkManager::Of(game)) nm->UploadProgress();
}

bool GameServerClient::NetworkPopupOpen(Game& game) {
  return game.engine.HasCurrentScene() && game.engine.scene().Exists<NoNetworkPopUp>();
}

}  // namespace zel
