#pragma once
#include <vector>

#include "core/services/ReplyReceiver.h"
#include "game/Player.h"
#include "game/RemoteTurn.h"

namespace zel {

// This device's seat in an online game. It plays like the human seat, and posts each
// finished move to the server before the controller processes it.
class Player_Network_Local : public Player {
 public:
  static constexpr const char* kYourTurnSound = "YourTurnSound";

  // The piece of a spin whose consonant has not been posted yet; null for none.
  Record wheel_piece;

  void BeginTurn() override;
  void ReportAction() override;
};

// Another player's seat in an online game: an automatic seat that, on its turn, polls the
// room and, once the server holds that player's whole turn, replays the moves through the
// controller's checked path at the bots' step delays. A move the path refuses plays as a
// pass, so a peer cannot play what its seat could not.
class Player_Network_Remote : public Player, public ReplyReceiver {
 public:
  static constexpr int kMovesReplyOp = 1;
  static constexpr double time_between_request_data = 2;

  std::vector<ReplayStep> new_moves;
  int play_aniamtion_id = -1;  // next step to replay; -1 while waiting for the moves
  Record tmpMapWheel;          // the piece record of the replayed spin
  int first_time_request = 1;

  void OnCreate() override;
  void OnTimer(int n) override;
  void OnDestroy() override;
  void BeginTurn() override;
  void StopTurn() override;
  void RunReplyOperation(int operation) override;
  void HandleMovesReply();

 private:
  static constexpr int kReplayTimer = 1;
  void Poll();
  void ReplayNext();
  // The step could not be played: the turn ends as a pass and the rest is dropped.
  void PassInstead(const char* why);
};

}  // namespace zel
