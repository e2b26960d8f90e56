/*
 * Collects the letters a hint may uncover and draws one of them, with the repeats in the list
 * acting as weights.
 */
#include "game/HintDraw.h"

#include "game/SentencePanel.h"
#include "game/SentenceSlot.h"
#include "platform/Random.h"

namespace zel {

std::vector<std::string> HintCandidates(const SentencePanel& board) {
  std::vector<std::string> candidates;
  for (const SentenceSlot* cell : board.Cells()) {
    if (!cell->hidden()) continue;
    if (cell->isOccupied == 1 && cell->solvingCharacter == cell->character) continue;
    candidates.push_back(cell->character);
  }
  return candidates;
}

std::string DrawHintLetter(const SentencePanel& board, Random& random) {
  std::vector<std::string> candidates = HintCandidates(board);
  if (candidates.empty()) return "";
  random.Shuffle(candidates);
  // With A hidden twice and B once, A comes up two times in three. The range needs at least one
  // candidate, hence the early return.
  return candidates[static_cast<size_t>(random.Int(0, static_cast<int>(candidates.size()) - 1))];
}

}  // namespace zel
