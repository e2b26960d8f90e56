/*
 * Turns a finished seat action into the record to post, or null when there is nothing to post. A
 * cash or hint piece takes two calls: the landing is kept in waiting_piece, and the consonant then
 * completes it into one move.
 */
#include "game/MovePosting.h"

#include "core/Wheels.h"
#include "game/SeatActionState.h"

namespace zel {

Record MoveToPost(int state, const Record& result, int spinned_wheel, Record& waiting_piece,
                  const std::string& sentence) {
  namespace S = SeatActionState;
  switch (state) {
    case S::VowelPicked:
      return {{"state", S::VowelPicked}, {"result", result}};
    case S::SolutionSubmitted: {
      // Only the number 1 counts as right; a result of another type is posted as wrong.
      const bool right = result.is_number() && result.get<double>() == 1;
      return {{"state", S::SolutionSubmitted}, {"result", right ? sentence : "ZZZZZZZ"}};
    }
    case S::WheelStopped: {
      const Record piece_id = result.is_object() ? result.value("type", Record()) : Record();
      switch (CashTypeOf(result)) {
        case CashType::Wheel_Cash:
        case CashType::Wheel_Hint:
          waiting_piece = result;
          return nullptr;
        default:
          // Other pieces take no consonant, so they go out at once with -1 as the letter.
          return {{"state", S::WheelStopped}, {"result", piece_id}, {"letter", -1}};
      }
    }
    case S::ConsonantPicked: {
      if (spinned_wheel != 1 || !waiting_piece.is_object()) return nullptr;
      Record move = {{"state", S::WheelStopped},
                     {"result", waiting_piece.value("type", Record())},
                     {"letter", result}};
      // Cleared so that one landing can't be posted twice.
      waiting_piece = nullptr;
      return move;
    }
    case S::TurnPassed:
      return {{"state", S::TurnPassed}, {"result", ""}};
    default:
      return nullptr;
  }
}

}  // namespace zel
