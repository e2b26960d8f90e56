#include "game/RemoteTurn.h"

#include <algorithm>

#include "game/SeatActionState.h"

namespace zel {

namespace {

bool Has(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

std::string TextOf(const Record& r) {
  return r.is_string() ? r.get<std::string>() : std::string();
}

}  // namespace

RemoteTurn ReadRemoteTurn(const std::vector<MoveRecord>& moves, int seat, long long next_move_id,
                          const BoardNow& board) {
  namespace S = SeatActionState;
  RemoteTurn turn;
  turn.steps.push_back({S::ReplayStarted, ""});
  turn.steps.push_back({S::TurnStarted, ""});
  std::vector<std::string> hidden = board.hidden_vowels;
  hidden.insert(hidden.end(), board.hidden_consonants.begin(), board.hidden_consonants.end());
  // A found letter ends the turn when it was the last one hidden.
  auto letter_ends_turn = [&](const std::string& letter, const std::vector<std::string>& kind) {
    if (!Has(kind, letter) || !Has(hidden, letter)) return true;
    hidden.erase(std::find(hidden.begin(), hidden.end(), letter));
    return hidden.empty();
  };
  long long expected = next_move_id;
  for (const MoveRecord& m : moves) {
    if (m.move_id < next_move_id) continue;
    if (m.turn != seat) {
      if (turn.last_move_id > 0) turn.complete = true;
      if (turn.complete) break;
      continue;
    }
    if (m.move_id != expected) {
      // A gap or a repeat: nothing after it can be trusted; the turn ends here as a pass.
      turn.steps.push_back({S::TurnPassed, ""});
      turn.complete = true;
      break;
    }
    ++expected;
    turn.last_move_id = m.move_id;
    switch (m.state) {
      case S::SolutionSubmitted:
        turn.steps.push_back(
            {S::SolutionSubmitted, TextOf(m.action_result) == board.sentence ? 1 : 0});
        turn.complete = true;
        break;
      case S::WheelStopped: {
        const auto piece = WholeValue(m.action_result);
        turn.steps.push_back({S::WheelStopped, piece ? Record(*piece) : m.action_result});
        const bool names_letter = !m.letter.empty() && m.letter != "-1";
        if (piece && board.piece_on_wheel && !board.piece_on_wheel(*piece)) {
          turn.complete = true;
        } else if (names_letter) {
          turn.steps.push_back({S::ConsonantPicked, m.letter});
          turn.complete = letter_ends_turn(m.letter, board.hidden_consonants);
        } else {
          turn.complete = !piece || !board.piece_ends_turn || board.piece_ends_turn(*piece);
        }
        break;
      }
      case S::VowelPicked:
        turn.steps.push_back({S::VowelPicked, m.action_result});
        turn.complete = letter_ends_turn(TextOf(m.action_result), board.hidden_vowels);
        break;
      default:
        // A pass, or a move no device could have made: the checked path refuses the
        // latter, which then plays as a pass.
        turn.steps.push_back({m.state, m.action_result});
        turn.complete = true;
        break;
    }
    if (turn.complete) break;
  }
  return turn;
}

}  // namespace zel
