/*
 * Collects into one list the names of the sprites that the multiplayer screens draw, from the mode
 * buttons and hot-seat setup to the Facebook games screen. Fixed names come from the sprite
 * constants of the drawing classes, numbered ones are built in loops, and portraits are copied
 * from the game's two profile lists. The list is built afresh on each call, so it follows those
 * lists as they stand at that moment.
 */
#include "multiplayer/MultiplayerMenuArt.h"

#include "core/Game.h"
#include "multiplayer/AddGameButton.h"
#include "multiplayer/DeletePlayerObject.h"
#include "multiplayer/FbGamesGridObject.h"
#include "multiplayer/HotseatCancelButton.h"
#include "multiplayer/HotseatConfirm.h"
#include "multiplayer/HotseatPlayer.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/TimeOutPopUp.h"

namespace zel {

std::vector<std::string> MultiplayerMenuArt(Game& game) {
  std::vector<std::string> art = {
      MultiPlayerMenu::kSprite,    "spr_mp_web_button",          "spr_mp_icon_web",
      "spr_mp_facebook_button",    "spr_mp_icon_facebook",       "spr_mp_hotseat_button",
      "spr_mp_icon_hotseat",       HotseatPlayer::kPlusSprite,   HotseatPlayer::kDiscSprite,
      DeletePlayerObject::kSprite, HotseatCancelButton::kSprite, HotseatConfirm::kDimSprite,
      HotseatConfirm::kLitSprite,
  };
  // The Facebook games screen: rows, the add-game button and the time-out popup.
  art.insert(art.end(),
             {FbGamesGridObject::kSprite, AddGameButton::kSprite, AddGameButton::kFullSprite,
              TimeOutPopUp::kSprite, TimeOutOkButton::kSprite});
  // The popup appends its character number, 1 or 2, to this name.
  for (int i = 1; i <= 2; ++i) art.push_back(TimeOutPopUp::kCharacterSprite + std::to_string(i));
  // A seat's frame in each seat colour, and any portrait a seat can be given.
  for (int colour = 0; colour < 4; ++colour) {
    // Colours 0 to 3 match the SeatColour numbers.
    art.push_back("spr_avatar_bg_mp_" + std::to_string(colour));
    art.push_back("spr_fb_photo_ring_" + std::to_string(colour));
  }
  for (const auto* list : {&game.ManProfiles, &game.WomanProfiles})
    art.insert(art.end(), list->begin(), list->end());
  return art;
}

}  // namespace zel
