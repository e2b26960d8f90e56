#pragma once
#include <vector>

#include "game/Player.h"

namespace zel {

class SentencePanel;

// A computer opponent of single player: a seat that plays its turn as timed steps, each
// written into its own `state` and handed to the controller like a human's action.
//
// Its decisions here are the plainest that keep a game going: it never buys a vowel,
// solves once three cells or fewer are hidden, else lands on the first money piece of its
// wheel and names the first hidden consonant, then passes.
class Bot : public Player {
 public:
  int world_id = 1;
  int bot_type_id = 1;
  Handle<SentencePanel> sentencePanel;
  int next_state = SeatActionState::TurnStarted;
  int alwaysGuessTrue = 3;
  std::vector<Record> bot_wheel_values;

  void OnCreate() override;
  void InitSeat() override;
  void BeginTurn() override;
  void TakeStep() override;
  void StopTurn() override;

 private:
  Record PickPiece() const;
};

// Creates a bot for a world, a bot type and the game's board.
Bot* create_bot(Scene& scene, int world, int bot_type, SentencePanel* board);

}  // namespace zel
