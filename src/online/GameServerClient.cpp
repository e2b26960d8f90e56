/*
 * Passes the game's online calls on to the objects that carry them out. Server requests go to the
 * NetworkManager, looked up through the game at each call, and are dropped silently when there is
 * none. Sign-in sets up its own objects and starts at once. The connection popup and the profile
 * chooser need a current scene and are not opened over one of their own kind.
 */
#include "online/GameServerClient.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "online/ChooseGender_Panel.h"
#include "online/Facebook.h"
#include "online/Google_Play.h"
#include "online/NetworkManager.h"
#include "online/NickChangeOpener.h"
#include "online/NickDialog.h"
#include "online/NoNetworkPopUp.h"
#include "online/RankingOpener.h"

namespace zel {

GameServerClient::GameServerClient(std::shared_ptr<NickDialog> nick_dialog)
    : nick_dialog_(nick_dialog ? std::move(nick_dialog) : std::make_shared<ChangeNameDialog>()) {}

Object* GameServerClient::CreateNetworkManager(Game&, Scene& scene) {
  return scene.Create<NetworkManager>();
}

bool GameServerClient::StartSignIn(Game& game, Scene& scene) {
  auto* gp = scene.Create<Google_Play>(nick_dialog_);
  // Set before EnsureSignedIn runs, because Google_Play::Of finds the sign-in through this handle.
  game.Google_Play = Handle<Object>(gp);
  game.Facebook = Handle<Object>(scene.Create<Facebook>());
  gp->EnsureSignedIn();
  return true;
}

void GameServerClient::IgnoreNextPopup(Game& game) {
  // A counter, not a flag: two calls silence the next two give-ups, unless a usable reply sets it
  // back to 0 first.
  if (NetworkManager* nm = NetworkManager::Of(game)) ++nm->ignore_popup;
}

namespace {

// The room requests carry the room of the mode globals.
void RoomRequest(Game& game, RequestType type, int room_id) {
  NetworkManager* nm = NetworkManager::Of(game);
  if (!nm) return;
  const int kept = game.globals.roomIdInternet;
  // Request builds and stores the body before it returns, so the global is borrowed for that call
  // alone: with 7 in it and room_id 12, the body is built under 12 and the global is 7 again
  // afterwards.
  game.globals.roomIdInternet = room_id;
  nm->Request(type);
  game.globals.roomIdInternet = kept;
}

}  // namespace

void GameServerClient::UploadProgress(Game& game) {
  if (NetworkManager* nm = NetworkManager::Of(game)) nm->UploadProgress();
}

void GameServerClient::LeaveOnlineGame(Game& game, int room_id) {
  RoomRequest(game, RequestType::LeaveOnlineGame, room_id);
}

void GameServerClient::CloseSolvedOnlineGame(Game& game, int room_id) {
  RoomRequest(game, RequestType::CloseSolvedGame, room_id);
}

void GameServerClient::SendMove(Game& game, const Record& body) {
  NetworkManager* nm = NetworkManager::Of(game);
  if (!nm) return;
  // Filled in before the send, since NetworkManager::Request hands this map to the body builder.
  nm->tmp_post_data_map = body;
  nm->SendMove();
}

void GameServerClient::OnlineGameGone(Game& game) {
  if (!game.engine.HasCurrentScene() || game.engine.scene().Exists<NoNetworkPopUp>()) return;
  NoNetworkPopUp::CreateInView(game)->ShowDisconnected();
}

void GameServerClient::PollGame(Game& game, Object& caller, int operation) {
  if (NetworkManager* nm = NetworkManager::Of(game)) nm->PollGame(&caller, operation);
}

bool GameServerClient::NetworkPopupOpen(Game& game) {
  return game.engine.HasCurrentScene() && game.engine.scene().Exists<NoNetworkPopUp>();
}

}  // namespace zel

namespace zel {

void GameServerClient::OpenProfileChooser(Game& game) {
  if (!game.engine.HasCurrentScene() || game.engine.scene().Exists<ChooseGender_Panel>()) return;
  ChooseGender_Panel::Open(game);
}

void GameServerClient::RequestNickChange(Game& game, Object& entry) {
  NickChangeOpener::Request(game, entry, nick_dialog_);
}

void GameServerClient::OpenRanking(Game& game) {
  RankingOpener::Request(game);
}

}  // namespace zel
