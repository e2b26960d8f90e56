/*
 * ReportAction lets MoveToPost decide whether an action becomes a move, with wheel_piece carrying
 * a spin over to the next call, then runs the base step either way.
 */
#include "core/Game.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/services/OnlineClient.h"
#include "game/MovePosting.h"
#include "game/Player_Network.h"

namespace zel {

void Player_Network_Local::BeginTurn() {
  boughtVowel = 0;
  PlaySound(game(), kYourTurnSound, 0);
}

void Player_Network_Local::ReportAction() {
  Globals& g = globals();
  Record move = MoveToPost(state, action_result, spinnedWheel, wheel_piece, g.webModeSentence);
  if (move.is_object()) {
    move["move_id"] = g.InternetMoveId;
    move["turn"] = id_player;
    Record body = {{"google_id", g.googlePlayerId},
                   {"ios", g.is_ios},
                   {"room_id", g.roomIdInternet},
                   {"moves", Record::array({std::move(move)})}};
    game().online().SendMove(game(), body);
    // Counts posted moves only: a spin held back takes no id, as ReadRemoteTurn plays a gap as a
    // pass.
    ++g.InternetMoveId;
  }
  Player::ReportAction();
}

}  // namespace zel
