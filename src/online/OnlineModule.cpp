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
  // The nick dialog opens at start-up and from the options panel over any map; the profile
  // chooser on a new player's first map and from the options panel.
  auto nick_art = [] {
    return std::vector<std::string>{"spr_nick_panel",          "spr_nick_error_strip",
                                    "spr_nick_text_box",       "spr_text_cursor",
                                    "spr_dialog_ok_button",    "spr_dialog_back_arrow",
                                    "spr_dialog_cancel_button"};
  };
  auto map_art = [&game, nick_art] {
    std::vector<std::string> list = nick_art();
    for (const char* name :
         {"spr_avatar_title", "spr_avatar_card", "spr_gender_woman", "spr_gender_woman_active",
          "spr_gender_man", "spr_gender_man_active", "spr_accept_profile_button",
          "spr_accept_profile_button_pressed", "spr_profile_disc_bg", "spr_profile_ring"})
      list.emplace_back(name);
    for (const auto* portraits : {&game.WomanProfiles, &game.ManProfiles})
      list.insert(list.end(), portraits->begin(), portraits->end());
    return list;
  };
  game.engine.AddSceneArt("Loading", nick_art);
  for (int w = 1; w <= kWorldScenes; ++w)
    game.engine.AddSceneArt(GetRoomForCurrentWorld(w), map_art);

  game.SetPushNotifications(std::make_unique<PushRegistration>());
}

}  // namespace zel
