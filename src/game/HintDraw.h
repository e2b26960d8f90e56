#pragma once
#include <string>
#include <vector>

namespace zel {

class Random;
class SentencePanel;

// What a hint may uncover: the letter of every hidden cell, once per cell, so a letter
// hidden in more cells is likelier. A cell where the solver already typed its own letter
// is left out; it is as good as found.
std::vector<std::string> HintCandidates(const SentencePanel& board);

// Draws the hint's letter from the candidates; "" when there is none.
std::string DrawHintLetter(const SentencePanel& board, Random& random);

}  // namespace zel
