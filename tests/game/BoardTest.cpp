#include <gtest/gtest.h>

#include "GameRoomFixture.h"
#include "game/LetterUncoverInfoPanel.h"
#include "game/SentenceLayout.h"

namespace zel::test {
namespace {

using Strings = std::vector<std::string>;

// "row:first-last" for each line, in board order.
std::string RowsOf(SentencePanel& board) {
  std::string out;
  int row = -1;
  for (SentenceSlot* c : board.Cells()) {
    if (c->row != row) {
      if (row != -1) out += " ";
      out += std::to_string(c->row) + ":" + std::to_string(c->column);
      row = c->row;
    }
    out += "," + std::to_string(c->column);
  }
  return out;
}

TEST(Board, PlacesOneToFourLinesCentredInTheirRows) {
  struct Case {
    const char* sentence;
    const char* cells;  // row:first column, then every column in it
  };
  const std::vector<Case> cases = {
      // An 11-character line with spaces at its 4th and 7th places: row 1, columns 1-11.
      {"ABC DE FGHI", "1:1,1,2,3,5,6,8,9,10,11"},
      // Ten characters in a 13-cell row: one spare place left, two right.
      {"ABCDEFGHIJ#XY", "1:1,1,2,3,4,5,6,7,8,9,10 2:5,5,6"},
      {"ABC#DEFGHIJKLMNOP#Q", "0:4,4,5,6 1:0,0,1,2,3,4,5,6,7,8,9,10,11,12 2:6,6"},
      {"AB#C#D#EFGHIJKLMNO", "0:4,4,5 1:6,6 2:6,6 3:0,0,1,2,3,4,5,6,7,8,9,10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    RoomSetup setup;
    setup.sentence = c.sentence;
    setup.players = SeatEntries(2);
    Room room(setup);
    EXPECT_EQ(RowsOf(room.board()), c.cells);
    // Only letter cells are left in the scene; the list keeps its 48 entries.
    EXPECT_EQ(room.board().slotsList.size(), 48u);
    EXPECT_EQ(room.t->CountOf<SentenceSlot>(), static_cast<int>(room.board().Cells().size()));
  }
}

TEST(Board, RefusesASentenceBeyondItsLimitsAndTheRoomLeaves) {
  const std::vector<std::string> too_big = {
      "A#B#C#D#E",         // five lines
      "ABCDEFGHIJKLMN",    // 14 characters in a 13-cell row
      "ABCDEFGHIJKL#B#C",  // 12 characters in the 11-cell top row
  };
  for (const std::string& sentence : too_big) {
    SCOPED_TRACE(sentence);
    RoomSetup setup;
    setup.sentence = sentence;
    setup.bot_type = 1;
    Room room(setup);
    EXPECT_TRUE(room.board().sentence_refused);
    EXPECT_EQ(room.t->CountOf<SentenceSlot>(), 0);
    EXPECT_TRUE(room.ctl().players.empty());
    EXPECT_GE(room.game().log.CountContaining("sentence refused"), 1);
    EXPECT_GE(room.t->RunUntilScene("world_1", 120), 0);
  }
}

TEST(Board, KeepsHiddenLettersAndUncoversThroughItsQueue) {
  RoomSetup setup;
  setup.sentence = "ALA MA#KOTA I PSA";
  setup.players = SeatEntries(2);
  Room room(setup);
  SentencePanel& b = room.board();
  EXPECT_EQ(b.Cells().size(), 13u);
  EXPECT_EQ(b.notGuessedCharactersAmount, 13);
  EXPECT_EQ(b.notGuessedVowels, (Strings{"A", "O", "I"}));
  EXPECT_EQ(b.notGuessedConsonants, (Strings{"L", "M", "K", "T", "P", "S"}));

  b.letterToUncover = "A";
  b.UncoverLetter();
  // Counted and marked at once; shown one by one: 0.8 s, then every 0.6 s.
  EXPECT_EQ(b.numberOfUncoveredLetters, 5);
  EXPECT_EQ(b.notGuessedCharactersAmount, 8);
  EXPECT_EQ(b.notGuessedVowels, (Strings{"O", "I"}));
  EXPECT_EQ(b.usedCharacters, (Strings{"A"}));
  auto flashing = [&] {
    int n = 0;
    for (SentenceSlot* c : b.Cells()) n += c->animatingLetterUncover || c->drawLetter;
    return n;
  };
  room.t->Frame(47);
  EXPECT_EQ(flashing(), 0);
  room.t->Frame(1);
  EXPECT_EQ(flashing(), 1);
  room.t->Frame(35);
  EXPECT_EQ(flashing(), 1);
  room.t->Frame(1);
  EXPECT_EQ(flashing(), 2);

  // Already uncovered cells count again; a letter in no cell counts 0 and is still used.
  b.letterToUncover = "A";
  b.UncoverLetter();
  EXPECT_EQ(b.numberOfUncoveredLetters, 5);
  b.letterToUncover = "Z";
  b.UncoverLetter();
  EXPECT_EQ(b.numberOfUncoveredLetters, 0);
  EXPECT_EQ(b.usedCharacters, (Strings{"A", "A", "Z"}));
}

TEST(Board, LetterInNoCellLetsTheLetterReportGoAfterTheFirstDelay) {
  RoomSetup setup;
  setup.players = SeatEntries(2);
  Room room(setup);
  SentencePanel& b = room.board();
  b.letterToUncover = "Z";
  b.UncoverLetter();
  auto* report = room.t->game().engine.scene().Create<LetterUncoverInfoPanel>();
  room.t->Frame(47);
  EXPECT_EQ(report->leave_frames_left(), 0);  // the board still has its uncover pending
  room.t->Frame(1);
  // Armed for a second in the frame the board's first delay ran out (its own timer may
  // already have counted that frame).
  EXPECT_NEAR(report->leave_frames_left(), 60, 1);
}

TEST(Board, SolvingAttemptKeepsRightTypedLettersAndJudgesTheBoard) {
  RoomSetup setup;
  setup.sentence = "KOT";
  setup.players = SeatEntries(2);
  Room room(setup);
  SentencePanel& b = room.board();
  std::vector<SentenceSlot*> cells = b.Cells();
  auto type = [&](size_t i, const char* letter) {
    cells[i]->solvingCharacter = letter;
    cells[i]->isOccupied = 1;
  };
  type(0, "K");  // right
  type(1, "A");  // wrong
  b.CheckSolvingAttempt();
  EXPECT_EQ(b.sentenceSolved, 0);
  // Uncovering K keeps the right typed K hidden and uncounted; O takes the wrong letter's place.
  b.letterToUncover = "K";
  b.UncoverLetter();
  EXPECT_EQ(b.numberOfUncoveredLetters, 0);
  EXPECT_EQ(cells[0]->isGuessed, 0);
  b.letterToUncover = "O";
  b.UncoverLetter();
  EXPECT_EQ(cells[1]->isOccupied, 0);
  EXPECT_EQ(cells[1]->isGuessed, 1);
  type(2, "T");
  b.CheckSolvingAttempt();
  EXPECT_EQ(b.sentenceSolved, 1);  // typed own letters count without being uncovered
  b.ClearSolvingAttempt();
  EXPECT_EQ(cells[0]->isOccupied + cells[2]->isOccupied, 0);
  b.CheckSolvingAttempt();
  EXPECT_EQ(b.sentenceSolved, 0);
}

TEST(Board, MarkAllGuessedShowsNothingUntilTheRevealWalksTheCells) {
  RoomSetup setup;
  setup.sentence = "KOT";
  setup.players = SeatEntries(2);
  Room room(setup);
  SentencePanel& b = room.board();
  b.MarkAllGuessed();
  room.t->Frame(30);
  for (SentenceSlot* c : b.Cells()) EXPECT_EQ(c->drawLetter, 0);
  b.RevealSentence();
  room.t->Frame(6);
  EXPECT_EQ(b.Cells()[0]->animatingLetterUncover, 1);
  EXPECT_EQ(b.Cells()[1]->animatingLetterUncover, 0);
  room.t->Frame(12 + 25);
  for (SentenceSlot* c : b.Cells()) EXPECT_EQ(c->drawLetter, 1);
}

TEST(Board, MoveDownStopsExactly65UnitsLower) {
  RoomSetup setup;
  setup.players = SeatEntries(2);
  Room room(setup);
  SentencePanel& b = room.board();
  const double y0 = b.y, cell_y0 = b.Cells()[0]->y;
  b.playMoveDownAnimation = 1;
  room.t->Frame(120);
  EXPECT_DOUBLE_EQ(b.y, y0 + 65);
  EXPECT_DOUBLE_EQ(b.Cells()[0]->y, cell_y0 + 65);
  EXPECT_EQ(b.playMoveDownAnimation, 0);
}

}  // namespace
}  // namespace zel::test
