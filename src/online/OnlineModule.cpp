#include "online/OnlineModule.h"

#include "core/Game.h"
#include "core/LoadingController.h"
#include "online/Facebook.h"
#include "online/Google_Play.h"
#include "online/NetworkManager.h"
#include "online/NoNetworkPopUp.h"

namespace zel {

void RegisterOnlineModule(Game& game) {
  RegisterOnlineModule(game, nullptr);
}

void RegisterOnlineModule(Game& game, std::shared_ptr<NickDialog> nick_dialog) {
  GameHooks& hooks = game.hooks;
  hooks.create_network_manager = [](Game&, Scene& scene) -> Object* {
    return scene.Create<NetworkManager>();
  };
  hooks.start_sign_in = [nick_dialog](Game& g, Scene& scene) {
    auto* gp = scene.Create<Google_Play>(nick_dialog);
    g.Google_Play = Handle<Object>(gp);
    g.Facebook = Handle<Object>(scene.Create<Facebook>());
    gp->EnsureSignedIn();
  };
  hooks.upload_progress = [](Game& g) {
    NetworkManager* nm = NetworkManager::Of(g);
    if (!nm) return;
    nm->caller_obj.push_back(kNoCaller);
    nm->caller_obj_return_event.push_back(kNoCaller);
    nm->UploadProgress();
  };
  hooks.raise_ignore_popup = [](Game& g) {
    if (NetworkManager* nm = NetworkManager::Of(g)) ++nm->ignore_popup;
  };
  hooks.network_popup_open = [](Game& g) {
    return g.engine.HasCurrentScene() && g.engine.scene().Exists<NoNetworkPopUp>();
  };
}

}  // namespace zel
