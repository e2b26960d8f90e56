/*
 * Turns a sentence into grid positions without touching any board object: the text is split into
 * UTF-8 characters, cut into lines at "#", and each line is measured against its row and centred
 * there. Positions gather in a local list that reaches the caller only once every line has fitted,
 * so a refusal leaves `placed` empty.
 */
#include "game/SentenceLayout.h"

#include "engine/Utf8.h"

namespace zel {

int LettersInRow(int row) {
  return row == 0 || row == RowsNumber - 1 ? LettersInShortRow : LettersInLongRow;
}

int FirstCellOfRow(int row) {
  int index = 0;
  for (int r = 0; r < row; ++r) index += LettersInRow(r);
  return index;
}

bool PlaceSentence(std::string_view sentence, std::vector<PlacedCharacter>& placed,
                   std::string& why_not) {
  placed.clear();
  std::vector<std::vector<std::string>> lines(1);
  for (std::string& c : SplitUtf8Chars(sentence)) {
    if (c == "#")
      lines.emplace_back();
    else
      lines.back().push_back(std::move(c));
  }
  const int k = static_cast<int>(lines.size());
  if (k > RowsNumber) {
    why_not = std::to_string(k) + " lines, the board has " + std::to_string(RowsNumber);
    return false;
  }
  const int first_row = k > 2 ? 0 : 1;
  std::vector<PlacedCharacter> out;
  for (int i = 0; i < k; ++i) {
    const int row = first_row + i;
    const int capacity = LettersInRow(row);
    const int m = static_cast<int>(lines[static_cast<size_t>(i)].size());
    if (m > capacity) {
      why_not = "line " + std::to_string(i + 1) + " has " + std::to_string(m) +
                " characters, its row holds " + std::to_string(capacity);
      return false;
    }
    // Integer division drops the half: 4 characters in a row of 13 start at column 4, with 4 cells
    // free before them and 5 after.
    const int start = (capacity - m) / 2;
    for (int j = 0; j < m; ++j) {
      const std::string& c = lines[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (c == " ") continue;
      out.push_back({row, start + j, c});
    }
  }
  if (out.empty()) {
    why_not = "no letter to place";
    return false;
  }
  placed = std::move(out);
  return true;
}

}  // namespace zel
