#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Record.h"
#include "game/MoveRecord.h"

namespace zel {

// One action of a remote seat's replay.
struct ReplayStep {
  int state = 0;
  Record action_result = "";
};

// A remote seat's turn as far as the server holds it.
struct RemoteTurn {
  std::vector<ReplayStep> steps;  // ReplayStarted and TurnStarted first
  bool complete = false;
  long long last_move_id = 0;  // of the last move taken; 0 when none was
};

// What the board hides when a reply arrives, and how to tell a turn-ending piece.
struct BoardNow {
  std::vector<std::string> hidden_vowels, hidden_consonants;
  std::string sentence;                            // the right answer
  std::function<bool(long long)> piece_ends_turn;  // bankrupt, minus, lose-turn pieces
  std::function<bool(long long)> piece_on_wheel;   // none: every piece
};

// Takes a seat's moves from `next_move_id` on, in order, and decides whether its turn is
// complete. Moves of the seat are taken only while their ids run on without a gap; the walk
// stops at the first move that ends the turn (a pass, a solution, a letter missed or the
// last one found, a turn-ending piece, a piece off the wheel, a move no device could make;
// the checked path refuses the last two, which then play as a pass) and at the first move
// of another seat after one was taken, which completes the turn too.
RemoteTurn ReadRemoteTurn(const std::vector<MoveRecord>& moves, int seat, long long next_move_id,
                          const BoardNow& board);

}  // namespace zel
