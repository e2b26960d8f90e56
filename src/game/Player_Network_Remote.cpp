/*
 * Plays another device's turn from the server's records in two phases told apart by
 * play_aniamtion_id. At -1 the step timer polls; from 0 on it is the index of the next step, and
 * the replay timer drives ReplayNext. HandleMovesReply switches over once ReadRemoteTurn calls the
 * turn complete. Steps then go through Act one by one, and one that cannot be played ends in
 * PassInstead.
 */
#include <algorithm>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Wheels.h"
#include "core/services/OnlineClient.h"
#include "engine/Constants.h"
#include "game/Action_Notification.h"
#include "game/Game_Controller.h"
#include "game/Player_Network.h"
#include "game/SeatAction.h"
#include "game/SentencePanel.h"

namespace zel {

void Player_Network_Remote::OnCreate() {
  Player::OnCreate();
  isBot = 1;
}

void Player_Network_Remote::OnDestroy() {
  tmpMapWheel = nullptr;
  new_moves.clear();
  Player::OnDestroy();
}

void Player_Network_Remote::BeginTurn() {
  state = SeatActionState::TurnStarted;
  action_result = "";
  new_moves.clear();
  play_aniamtion_id = -1;
  first_time_request = 1;
}

// Clearing both timers leaves no poll or replay step to fire for a finished turn. A reply still on
// its way is stopped by the HoldsTurn check in HandleMovesReply.
void Player_Network_Remote::StopTurn() {
  state = SeatActionState::Stopped;
  ClearTimer(kStepTimer);
  ClearTimer(kReplayTimer);
}

// Replaces the base handler, so here the step timer polls and does not call TakeStep.
void Player_Network_Remote::OnTimer(int n) {
  if (n == kStepTimer) {
    Poll();
  } else if (n == kReplayTimer) {
    ReplayNext();
  }
}

// The poll timer: armed with the step delay when the turn begins, then every 2 s until the
// turn's moves are in, whether or not the earlier polls were answered.
void Player_Network_Remote::Poll() {
  if (isYourTurn != 1 || play_aniamtion_id != -1) return;
  if (first_time_request == 1) {
    if (Game_Controller* c = controller())
      if (Action_Notification* n = c->actionNotification.get()) n->ShowWaitingForFriend();
    first_time_request = 0;
  }
  game().online().PollGame(game(), *this, kMovesReplyOp);
  SetTimer(kStepTimer, SecondsToFrames(time_between_request_data));
}

void Player_Network_Remote::RunReplyOperation(int operation) {
  if (operation == kMovesReplyOp) HandleMovesReply();
  http_data = nullptr;
}

void Player_Network_Remote::HandleMovesReply() {
  const Record reply = std::move(http_data);
  http_data = nullptr;
  Game_Controller* c = controller();
  // Polls can overlap, so a reply may come after the turn has moved on or after an earlier one
  // began the replay. Dropping it keeps a running replay from starting over.
  if (!reply.is_object() || !HoldsTurn() || play_aniamtion_id != -1 || !c) return;
  // The contains test comes first because [] on a const record must not be given a missing key.
  if (reply.contains("result") && reply["result"] == -1 && !reply.contains("moves")) {
    // The room is gone: the game cannot go on.
    game().log.Warn("the online room is gone");
    game().online().OnlineGameGone(game());
    return;
  }
  // A record without moves waits for the next poll of the normal period.
  auto moves = ReadMoves(reply);
  if (!moves) return;
  BoardNow board;
  if (SentencePanel* panel = c->senetencePanel.get()) {
    board.hidden_vowels = panel->notGuessedVowels;
    board.hidden_consonants = panel->notGuessedConsonants;
  }
  board.sentence = globals().webModeSentence;
  board.piece_ends_turn = [this](long long id) {
    switch (CashTypeOf(get_piece_type_from_id(game(), Record(id)))) {
      case CashType::Wheel_Bankrupt:
      case CashType::Wheel_Minus_Percent:
      case CashType::Wheel_Minus_Cash:
      case CashType::Wheel_LoseTurn:
        return true;
      default:
        return false;
    }
  };
  board.piece_on_wheel = [c](long long id) {
    return std::any_of(c->wheel_values.begin(), c->wheel_values.end(), [id](const Record& w) {
      // A type that is no whole number gives an empty optional, which never equals id.
      return w.is_object() && w.contains("type") && WholeValue(w["type"]) == id;
    });
  };
  RemoteTurn turn = ReadRemoteTurn(*moves, id_player, globals().InternetMoveId, board);
  new_moves = std::move(turn.steps);
  // An unfinished turn leaves the index at -1 and InternetMoveId as it was, so the next reply is
  // read from the same move again and new_moves is rebuilt, not added to.
  if (!turn.complete) return;
  // If the last move taken was 7, the next one expected is 8. Zero means no move was taken, and
  // the counter stays.
  if (turn.last_move_id > 0) globals().InternetMoveId = static_cast<int>(turn.last_move_id + 1);
  play_aniamtion_id = 0;
  ClearTimer(kStepTimer);
  SetTimer(kReplayTimer, 1);
  // Accepts 0 to 604800 seconds, which is seven days; otherwise the clock keeps its value.
  if (auto left = reply.find("time_left"); left != reply.end())
    if (auto seconds = WholeValue(*left); seconds && *seconds >= 0 && *seconds <= 7LL * 86400)
      globals().TimeOnRoundInternetFacebook =
          static_cast<double>(*seconds) - globals().TimeOnRoundInternetFacebookSubstract;
}

void Player_Network_Remote::ReplayNext() {
  Game_Controller* c = controller();
  if (!c || !HoldsTurn() || play_aniamtion_id < 0 ||
      play_aniamtion_id >= static_cast<int>(new_moves.size()))
    return;
  const ReplayStep step = new_moves[static_cast<std::size_t>(play_aniamtion_id++)];
  Record result = step.action_result;
  // The move names its piece by id alone, while the seat's action_result for a stopped wheel is a
  // piece record, so the record is looked up here.
  if (step.state == SeatActionState::WheelStopped) {
    tmpMapWheel = get_piece_type_from_id(game(), result);
    result = tmpMapWheel;
  }
  SeatAction action;
  if (!SeatAction::FromState(step.state, result, action)) {
    PassInstead("a move of no known kind");
    return;
  }
  // Asked before Act so the reason can be logged, and so a refused solution does not uncover the
  // board below.
  const std::string why = c->WhyRefused(*this, action);
  if (!why.empty()) {
    game().log.Warn("seat " + std::to_string(id_player) + " replayed a move it could not make (" +
                    why + ")");
    PassInstead("a refused move");
    return;
  }
  // A right solution uncovers the board first, so the controller finds it solved.
  if (action.kind == SeatAction::Kind::SolutionSubmitted && action.Flag() == 1)
    if (SentencePanel* board = c->senetencePanel.get()) board->MarkAllGuessed();
  // Worked out before Act, since a BeginTurn reached through it would empty the list and reset the
  // index.
  const bool last = play_aniamtion_id >= static_cast<int>(new_moves.size());
  Act(action);
  if (last) tmpMapWheel = nullptr;
  // The delay follows the state the seat is in after Act, for example 0.6 s after ReplayStarted.
  // If the action cost the seat its turn, no timer is set and the remaining steps are not played.
  if (!last && HoldsTurn()) SetTimer(kReplayTimer, how_much_wait_before_next_step());
}

void Player_Network_Remote::PassInstead(const char* why) {
  game().log.Warn(std::string("remote turn ends as a pass: ") + why);
  // The replay is reset before the pass is handed over; at index -1, ReplayNext returns without
  // playing anything.
  new_moves.clear();
  play_aniamtion_id = -1;
  tmpMapWheel = nullptr;
  Act(SeatAction::Of(SeatAction::Kind::TurnPassed));
}

}  // namespace zel
