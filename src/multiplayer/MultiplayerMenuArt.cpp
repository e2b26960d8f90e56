#include "multiplayer/MultiplayerMenuArt.h"

#include "core/Game.h"
#include "multiplayer/DeletePlayerObject.h"
#include "multiplayer/HotseatCancelButton.h"
#include "multiplayer/HotseatConfirm.h"
#include "multiplayer/HotseatPlayer.h"
#include "multiplayer/MultiPlayerMenu.h"

namespace zel {

std::vector<std::string> MultiplayerMenuArt(Game& game) {
  std::vector<std::string> art = {
      MultiPlayerMenu::kSprite,    "spr_mp_web_button",          "spr_mp_icon_web",
      "spr_mp_facebook_button",    "spr_mp_icon_facebook",       "spr_mp_hotseat_button",
      "spr_mp_icon_hotseat",       HotseatPlayer::kPlusSprite,   HotseatPlayer::kDiscSprite,
      DeletePlayerObject::kSprite, HotseatCancelButton::kSprite, HotseatConfirm::kDimSprite,
      HotseatConfirm::kLitSprite,
  };
  // A seat's frame in each seat colour, and any portrait a seat can be given.
  for (int colour = 0; colour < 4; ++colour)
    art.push_back("spr_avatar_bg_mp_" + std::to_string(colour));
  for (const auto* list : {&game.ManProfiles, &game.WomanProfiles})
    art.insert(art.end(), list->begin(), list->end());
  return art;
}

}  // namespace zel
