#include "online/OnlineModule.h"

#include "core/Game.h"
#include "core/WorldHelpers.h"
#include "core/services/PushNotifications.h"
#include "online/GameServerClient.h"
#include "online/PushNotification.h"

namespace zel {

namespace {

class PushRegistration : public PushNotifications {
 public:
  Object* CreatePushNotification(Game&, Scene& scene) override {
    return scene.Create<PushNotification>();
  }
};

}  // namespace

void RegisterOnlineModule(Game& game) {
  RegisterOnlineModule(game, nullptr);
}

void RegisterOnlineModule(Game& game, std::shared_ptr<NickDialog> nick_dialog) {
  game.SetOnline(std::make_unique<GameServerClient>(std::move(nick_dialog)));

  // The connection popup and the sign-in spinner can come up over any scene from loading on.
  auto art = [] {
    return std::vector<std::string>{"spr_network_popup", "spr_network_popup_icon",
                                    "spr_network_popup_button", "spr_signin_spinner"};
  };
  game.engine.AddSceneArt("Loading", art);
  game.engine.AddSceneArt("Level", art);
  for (int w = 1; w <= kWorldScenes; ++w) game.engine.AddSceneArt(GetRoomForCurrentWorld(w), art);

  game.SetPushNotifications(std::make_unique<PushRegistration>());
}

}  // namespace zel
