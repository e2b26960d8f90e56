#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The board's grid: four rows of 11, 13, 13 and 11 cells.
inline constexpr int RowsNumber = 4;
inline constexpr int LettersInShortRow = 11;
inline constexpr int LettersInLongRow = 13;
inline constexpr int kBoardCells = 2 * LettersInShortRow + 2 * LettersInLongRow;

int LettersInRow(int row);
// Index in the board's cell list of the first cell of a row: 0, 11, 24, 37.
int FirstCellOfRow(int row);

// Where one character of the sentence stands.
struct PlacedCharacter {
  int row = 0, column = 0;
  std::string character;  // one UTF-8 character, never a space
};

// Places a sentence ("#" between lines) on the grid: with more than two lines the first goes
// to row 0, else to row 1; each line is centred in its row, an odd spare place going to the
// right; spaces leave their place empty. A sentence that cannot stand on the board (more
// than four lines, a line longer than its row, no letter at all) gives false and a reason,
// and nothing is placed.
bool PlaceSentence(std::string_view sentence, std::vector<PlacedCharacter>& placed,
                   std::string& why_not);

}  // namespace zel
