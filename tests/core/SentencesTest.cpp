/*
 * Checks the order in which a world's sentences are handed out, and how it outlives restarts and
 * changed sentence files. An order file lists sentence ids by position, and the preferences hold
 * each world's position and total. GetNextSentence returns the sentence at the current position
 * and moves on, making a new order after the last. When a restart finds a different number of
 * sentences, a grown world gets the new ids appended and a shrunk one a fresh order. Tests build a
 * second TestGame on the same folders to act out that restart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "Fixture.h"
#include "core/Globals.h"
#include "core/Sentences.h"
#include "core/UserPreferences.h"
#include "support/Harness.h"

namespace zel::test {

namespace {

// The ids of a world's order file, position by position (-1 where a position is missing).
std::vector<int> Order(Game& game, int world) {
  // Read from the file, not from the game's memory, so it shows what was really saved. A gap in
  // the numbering ends the list.
  IniFile order = LoadIni(game.files, SentenceOrderFileName(world), nullptr);
  std::vector<int> ids;
  for (int j = 0; order.HasSection(std::to_string(j)); ++j)
    ids.push_back(static_cast<int>(order.ReadReal(std::to_string(j), "question_id", -1)));
  return ids;
}

void WriteOrder(Game& game, int world, const std::vector<int>& ids) {
  IniFile order;
  // Sections are numbered by position, so {2, 0, 1} puts sentence 2 first. The position in the
  // preferences stays as it is.
  for (size_t j = 0; j < ids.size(); ++j) order.WriteReal(std::to_string(j), "question_id", ids[j]);
  SaveIni(game.files, SentenceOrderFileName(world), order);
}

// The copy is sorted and compared with 0 to n-1, so a repeated id, a missing one or a wrong length
// fails: {0, 0, 2} is not {0, 1, 2}.
bool IsPermutation(std::vector<int> ids, int n) {
  std::vector<int> want(static_cast<size_t>(n));
  std::iota(want.begin(), want.end(), 0);
  std::sort(ids.begin(), ids.end());
  return ids == want;
}

int Position(Game& game, int world) {
  return game.userPreferences().current_question_number_per_category.at(std::to_string(world));
}

// SentenceFile writes the text in small letters; the game hands it out in capitals.
std::string Text(int id) {
  return "ALA MA KOTA " + std::to_string(id);
}

}  // namespace

// Sentence files for Polish worlds 1 to 3 (30, 3 and 1 sentences) and a shared file area.
class SentenceWorlds : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(data.path() / SentenceFileName("pl", 1), SentenceFile(30));
    WriteFile(data.path() / SentenceFileName("pl", 2), SentenceFile(3));
    WriteFile(data.path() / SentenceFileName("pl", 3), SentenceFile(1));
  }
  TestGame::Options Opts() { return {.files_dir = files.path(), .data_dir = data.path()}; }
  ScratchDir data, files;
};

TEST_F(SentenceWorlds, FirstStartMakesAShuffledOrderPerWorld) {
  TestGame t(Opts());
  Game& g = t.game();
  EXPECT_EQ(g.SentencesNumberPerCategory,
            (std::map<std::string, int>{{"1", 30}, {"2", 3}, {"3", 1}}));
  for (auto [world, n] : {std::pair{1, 30}, std::pair{2, 3}, std::pair{3, 1}}) {
    SCOPED_TRACE(world);
    EXPECT_TRUE(IsPermutation(Order(g, world), n));
    EXPECT_EQ(Position(g, world), 0);
    EXPECT_EQ(g.userPreferences().total_questions_number_per_category.at(std::to_string(world)), n);
  }
  // A permutation check also passes for an unshuffled list. World 1 is used because three
  // sentences would fall into file order once in six shuffles.
  std::vector<int> identity(30);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_NE(Order(g, 1), identity);  // 1 in 30! to fail by chance

  // Switched off, the order is the file order.
  g.globals.ShuffleSentences = 0;
  RandomizeAndSaveWorldSentences(g, 1, 30, 1);
  EXPECT_EQ(Order(g, 1), identity);
}

TEST_F(SentenceWorlds, PositionsAdvanceAndWrapIntoANewOrder) {
  TestGame t(Opts());
  Game& g = t.game();
  WriteOrder(g, 2, {2, 0, 1});
  std::vector<std::string> got;
  for (int i = 0; i < 3; ++i) {
    Sentence s = GetNextSentence(g, 2);
    got.push_back(s.sentence);
    EXPECT_EQ(s.hint, "ZDANIE");
    if (i < 2) {
      EXPECT_EQ(Position(g, 2), i + 1);
    }
  }
  EXPECT_EQ(got, (std::vector<std::string>{Text(2), Text(0), Text(1)}));
  // The last one renews the order and starts it over.
  EXPECT_EQ(Position(g, 2), 0);
  const std::vector<int> next = Order(g, 2);
  EXPECT_TRUE(IsPermutation(next, 3));
  EXPECT_EQ(GetNextSentence(g, 2).sentence, Text(next[0]));

  // A world of one sentence: always that one, and its order written anew each time.
  for (int i = 0; i < 3; ++i) {
    // Each pick in this world is also the last of its order, so the file deleted here has to be
    // back after the call.
    g.files.Delete(SentenceOrderFileName(3));
    EXPECT_EQ(GetNextSentence(g, 3).sentence, Text(0));
    EXPECT_EQ(Order(g, 3), (std::vector<int>{0}));
    EXPECT_EQ(Position(g, 3), 0);
  }
}

TEST_F(SentenceWorlds, ThePositionSurvivesARestart) {
  std::vector<int> order;
  {
    TestGame t(Opts());
    order = Order(t.game(), 1);
    GetNextSentence(t.game(), 1);
    GetNextSentence(t.game(), 1);
  }
  TestGame t(Opts());
  EXPECT_EQ(Order(t.game(), 1), order);
  // Two picks left the position at 2, and the test makes no save call of its own, so the third
  // entry comes next.
  EXPECT_EQ(GetNextSentence(t.game(), 1).sentence, Text(order[2]));
}

TEST_F(SentenceWorlds, AGrownWorldKeepsItsOrderAndAppendsTheNewIds) {
  WriteFile(data.path() / SentenceFileName("pl", 1), SentenceFile(10));
  std::vector<int> before;
  {
    TestGame t(Opts());
    for (int i = 0; i < 4; ++i) GetNextSentence(t.game(), 1);
    before = Order(t.game(), 1);
    ASSERT_EQ(Position(t.game(), 1), 4);
  }
  WriteFile(data.path() / SentenceFileName("pl", 1), SentenceFile(12));
  TestGame t(Opts());
  const std::vector<int> after = Order(t.game(), 1);
  ASSERT_EQ(after.size(), 12u);
  EXPECT_EQ(std::vector<int>(after.begin(), after.begin() + 10), before);
  EXPECT_EQ(std::set<int>(after.begin() + 10, after.end()), (std::set<int>{10, 11}));
  EXPECT_EQ(t.game().userPreferences().total_questions_number_per_category.at("1"), 12);
  EXPECT_EQ(Position(t.game(), 1), 4);
  EXPECT_EQ(GetNextSentence(t.game(), 1).sentence, Text(before[4]));
}

TEST_F(SentenceWorlds, AShrunkWorldStartsAFreshOrder) {
  {
    TestGame t(Opts());
    for (int i = 0; i < 5; ++i) GetNextSentence(t.game(), 1);
  }
  WriteFile(data.path() / SentenceFileName("pl", 1), SentenceFile(8));
  TestGame t(Opts());
  EXPECT_TRUE(IsPermutation(Order(t.game(), 1), 8));
  // Position 5 would still fit in eight sentences, but it belonged to the old order, so it goes
  // back to 0.
  EXPECT_EQ(Position(t.game(), 1), 0);
  EXPECT_EQ(t.game().userPreferences().total_questions_number_per_category.at("1"), 8);
}

TEST(Sentences, BadFilesGiveDefinedResults) {
  ScratchDir data;
  // World 1: no usable count; world 2: a gap at question_1; world 3 present, world 4 not.
  WriteFile(data.path() / SentenceFileName("pl", 1), "[info]\ncount_of_sentences=many\n");
  std::string gap = SentenceFile(3);
  // Cuts the section from its header up to the next one; the count stays 3, so id 1 is in range
  // but has no text.
  gap.erase(gap.find("[question_1]"), gap.find("[question_2]") - gap.find("[question_1]"));
  WriteFile(data.path() / SentenceFileName("pl", 2), gap);
  WriteFile(data.path() / SentenceFileName("pl", 3), SentenceFile(2));
  // World 5 has a file too, but the missing world 4 ends the count before it.
  WriteFile(data.path() / SentenceFileName("pl", 5), SentenceFile(2));
  TestGame t({.data_dir = data.path()});
  Game& g = t.game();
  // Counting goes on past the bad world and stops at the first missing file.
  EXPECT_EQ(g.SentencesNumberPerCategory, (std::map<std::string, int>{{"2", 3}, {"3", 2}}));
  EXPECT_EQ(g.log.CountContaining("world 1 has no usable count"), 1);
  EXPECT_FALSE(g.files.Exists(SentenceOrderFileName(1)));

  WriteOrder(g, 2, {1, 0, 2});
  Sentence missing = GetNextSentence(g, 2);
  EXPECT_EQ(missing.sentence, "");
  EXPECT_EQ(missing.hint, "");
  EXPECT_EQ(g.log.CountContaining("has no section question_1"), 1);
  // The missing section still used up its position, so the next pick is id 0.
  EXPECT_EQ(GetNextSentence(g, 2).sentence, Text(0));

  // A damaged order file reads as sentence 0.
  g.files.Write(SentenceOrderFileName(3), "[0]\nquestion_id=1e300\n");
  EXPECT_EQ(GetNextSentence(g, 3).sentence, Text(0));
}

}  // namespace zel::test
