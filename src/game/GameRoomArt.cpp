/*
 * Collects the names of the sprites the game room draws, as one flat list that the "Level" scene's
 * art callback returns. Fixed names come first, most of them constants of the objects that draw
 * them, so a renamed constant carries over by itself. Names built from the language, seat number
 * or digit follow the same patterns as the art and must be kept in step with it. Wheel pieces and
 * portraits are added from the game's own data.
 */
#include "game/GameRoomArt.h"

#include "core/Game.h"
#include "core/SceneCovers.h"
#include "core/Wheels.h"
#include "game/Action_Background.h"
#include "game/Action_Notification_Letter.h"
#include "game/Action_Notification_Pass.h"
#include "game/Action_Notification_Solve.h"
#include "game/ConsonantsKeyboard.h"
#include "game/EndPanelButtons.h"
#include "game/Game_Controller.h"
#include "game/Hint_Button.h"
#include "game/LetterUncoverInfoPanel.h"
#include "game/LevelBackButton.h"
#include "game/Lose_Panel.h"
#include "game/Player.h"
#include "game/SentencePanel.h"
#include "game/SentenceSlot.h"
#include "game/SolvingKeyboard.h"
#include "game/Start_Button.h"
#include "game/Tickets_Panel.h"
#include "game/Timer.h"
#include "game/VowelsKeyboard.h"
#include "game/Wheel.h"
#include "game/WheelBackground.h"
#include "game/WheelPiece.h"
#include "game/Win_Panel.h"

namespace zel {

std::vector<std::string> GameRoomArt(Game& game) {
  // The code ends several sprite names, so "pl" gives "spr_game_room_finish_panel_win_pl". It also
  // picks the currency sign: zloty for "pl", dollar for any other language. A list built before a
  // language change therefore names the old language's art.
  const std::string lang = game.globals.LanguageCode;
  std::vector<std::string> art = {
      kCoverSprite,
      Game_Controller::kBackgroundSprite,
      LevelBackButton::kSprite,
      SentencePanel::kPanelSprite,
      SentencePanel::kHintBarSprite,
      SentenceSlot::kSprite,
      SentenceSlot::kGoldSprite,
      SentenceSlot::kPinkSprite,
      SentenceSlot::kCursorSprite,
      Player::kDiscSprite,
      Action_Background::kSprite,
      Action_Background::kDefaultStrip,
      Action_Background::kPrizeSprite,
      "spr_button_spin",
      "spr_button_buy_vowel",
      "spr_button_solve",
      "spr_button_pass",
      Hint_Button::kSprite,
      Hint_Button::kGlowSprite,
      Tickets_Panel::kSprite,
      Tickets_Panel::kMarkSprite,
      Start_Button::kSprite,
      Timer::kShortSprite,
      Timer::kLongSprite,
      ConsonantPanel::kSprite,
      ConsonantPanel::kLitSprite,
      VowelPanel::kSprite,
      VowelPanel::kGlowSprite,
      SolvingKeyboardPanel::kSprite,
      SolvingKeyboardPanel::kLitSprite,
      BackspacePanel::kSprite,
      BackspacePanel::kLitSprite,
      "spr_keyboard_ok",
      "spr_keyboard_ok_pressed",
      "spr_keyboard_cancel",
      "spr_keyboard_cancel_pressed",
      LetterUncoverInfoPanel::kPanelSprite,
      LetterUncoverInfoPanel::kBadgeSprite,
      LetterUncoverInfoPanel::kNoLetterSprite,
      Action_Notification_Letter::kCardSprite,
      Action_Notification_Letter::kBadgeSprite,
      Action_Notification_Letter::kMissSprite,
      Action_Notification_Pass::kSprite,
      Action_Notification_Solve::kSprite,
      Action_Notification_Solve::kWrongSprite,
      Wheel::kRimSprite,
      Wheel::kHubSprite,
      Wheel::kPegSprite,
      Wheel::kPointerSprite,
      WheelBackground::kHolderSprite,
      lang == "pl" ? WheelPiece::kZlotySprite : WheelPiece::kDollarSprite,
      Win_Panel::kBackTopSprite,
      Win_Panel::kBackBottomSprite,
      Win_Panel::kWomanSprite,
      "spr_game_room_finish_panel_win_" + lang,
      "spr_game_room_finish_panel_win_man_" + lang,
      "spr_finish_panel_victory_banner2_" + lang,
      Lose_Panel::kWomanSprite,
      "spr_game_room_finish_panel_lose_" + lang,
      "spr_game_room_finish_panel_lose_man_" + lang,
      Win_Button::kSprite,
      Lose_Button::kSprite,
      Rematch_Button::kSprite,
      Back_Button2::kSprite,
  };
  // Per seat colour: the seat's frame, its strip over the action panel, the ring of its
  // notifications and its frame on the win panel.
  for (int seat = 0; seat < 4; ++seat) {
    // The number is the last part of each name: seat 2 adds "spr_avatar_bg_2",
    // "spr_avatar_bg_circle_2", "spr_avatar_bg_mp_2" and the strip prefix followed by 2. Four is
    // the largest number of seats SeatXs has fixed places for.
    const std::string n = std::to_string(seat);
    for (const char* prefix : {"spr_avatar_bg_", "spr_avatar_bg_circle_", "spr_avatar_bg_mp_"})
      art.push_back(prefix + n);
    art.push_back(Action_Background::kStripPrefix + n);
  }
  // Piece values are written digit by digit, so ten digits in two sprite families, 20 names in
  // all, cover any number.
  for (int d = 0; d <= 9; ++d) {
    art.push_back(WheelPiece::kDigitSprite + std::to_string(d));
    art.push_back(WheelPiece::kDigitBackSprite + std::to_string(d));
  }
  // Tries the ids 1 to 20 and keeps the known ones. A piece with a higher id would have to widen
  // this range to get its sprite into the list.
  for (long long id = 1; id <= 20; ++id) {
    if (!IsKnownPieceId(id)) continue;
    const Record piece = get_piece_type_from_id(game, id);
    // A piece without a sprite name in text form adds nothing.
    if (piece.contains("sprite") && piece["sprite"].is_string())
      art.push_back(piece["sprite"].get<std::string>());
  }
  // Any portrait can come to a seat.
  for (const auto* list : {&game.ManProfiles, &game.WomanProfiles})
    art.insert(art.end(), list->begin(), list->end());
  // Repeated names are not removed: two pieces sharing a sprite list it twice.
  return art;
}

}  // namespace zel
