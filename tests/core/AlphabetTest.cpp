#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/Alphabets.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "engine/Utf8.h"
#include "support/Harness.h"

namespace zel::test {

namespace {

int Sum(const std::vector<int>& rows) {
  return std::accumulate(rows.begin(), rows.end(), 0);
}

// Whether `part` is `whole` with some entries left out, order kept.
bool InOrderOf(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
  auto it = whole.begin();
  for (const std::string& letter : part) {
    it = std::find(it, whole.end(), letter);
    if (it == whole.end()) return false;
    ++it;
  }
  return true;
}

// The letters of a keyboard, row by row, as the rows cut the list.
std::vector<std::string> CutRows(const std::vector<std::string>& letters,
                                 const std::vector<int>& rows) {
  std::vector<std::string> out;
  size_t at = 0;
  for (int n : rows) {
    std::string row;
    for (int i = 0; i < n && at < letters.size(); ++i) row += letters[at++];
    out.push_back(row);
  }
  return out;
}

}  // namespace

TEST(Alphabet, ListsKeyboardsAndPricePerLanguage) {
  struct Row {
    std::string lang;
    size_t vowels, consonants, all;
    std::vector<int> consonant_rows, vowel_rows, solving_rows;
    int price;
  };
  const std::vector<Row> rows = {
      {"pl", 9, 23, 32, {7, 9, 7}, {5, 4}, {8, 9, 9, 6}, 200},
      {"pt", 14, 25, 39, {9, 8, 8}, {7, 7}, {8, 9, 9, 8, 5}, 100},
      {"hr", 6, 26, 32, {8, 9, 9}, {3, 3}, {8, 9, 9, 6}, 100},
      {"ru", 10, 23, 33, {7, 9, 7}, {5, 5}, {9, 9, 9, 6}, 150},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.lang);
    TestGame t({.boot = false});
    t.globals().LanguageCode = r.lang;
    Game& g = t.game();
    const auto all = return_full_letters_array(g);
    const auto vowels = return_vowels_array(g);
    const auto consonants = return_consonants_array(g);
    EXPECT_EQ(vowels.size(), r.vowels);
    EXPECT_EQ(consonants.size(), r.consonants);
    EXPECT_EQ(all.size(), r.all);

    // Vowels and consonants split the full list without overlap, each in its order.
    EXPECT_TRUE(InOrderOf(vowels, all));
    EXPECT_TRUE(InOrderOf(consonants, all));
    std::set<std::string> joined(vowels.begin(), vowels.end());
    joined.insert(consonants.begin(), consonants.end());
    EXPECT_EQ(joined, std::set<std::string>(all.begin(), all.end()));
    EXPECT_EQ(joined.size(), all.size());

    for (const std::string& letter : all) {
      // One character each, already in the upper case the board compares against.
      EXPECT_EQ(SplitUtf8Chars(letter).size(), 1u) << letter;
      EXPECT_EQ(StringUpperPolishCharacters(letter), letter);
    }

    EXPECT_EQ(consonants_keyboard_get_rows(g), r.consonant_rows);
    EXPECT_EQ(vowels_keyboard_get_rows(g), r.vowel_rows);
    EXPECT_EQ(solving_keyboard_get_rows(g), r.solving_rows);
    EXPECT_EQ(Sum(consonants_keyboard_get_rows(g)), static_cast<int>(r.consonants));
    EXPECT_EQ(Sum(vowels_keyboard_get_rows(g)), static_cast<int>(r.vowels));
    EXPECT_EQ(Sum(solving_keyboard_get_rows(g)), static_cast<int>(r.all));
    EXPECT_EQ(get_vowel_price(g), r.price);
  }
}

TEST(Alphabet, LettersThatLookOdd) {
  auto has = [](const std::vector<std::string>& list, const std::string& letter) {
    return std::find(list.begin(), list.end(), letter) != list.end();
  };
  // Portuguese: the tilde and diaeresis letters are consonants.
  for (const char* c : {"Ã", "Õ", "Ü", "V", "X", "Z"}) EXPECT_TRUE(has(pt_consonants(), c)) << c;
  EXPECT_TRUE(has(pt_vowels(), "À"));
  EXPECT_FALSE(has(pt_vowels(), "Ã"));
  // Croatian: Y is a vowel; the digraphs are the title-case single characters, and the
  // two-letter spelling still needs its own keys.
  EXPECT_TRUE(has(hr_vowels(), "Y"));
  for (const char* c : {"\u01C5", "\u01C8", "\u01CB", "L", "J", "W"})
    EXPECT_TRUE(has(hr_consonants(), c)) << c;
  for (const char* c : {"\u01C4", "\u01C7", "\u01CA", "Q", "X"})
    EXPECT_FALSE(has(hr_all_letters(), c)) << c;
  EXPECT_EQ(StringUpperPolishCharacters("\u01C9"), "\u01C8");
  // Russian: the hard and soft signs are consonants; Ё is a letter of its own.
  EXPECT_TRUE(has(ru_consonants(), "Ъ"));
  EXPECT_TRUE(has(ru_consonants(), "Ь"));
  EXPECT_TRUE(has(ru_vowels(), "Ё"));
  // Polish has no Q, V or X.
  for (const char* c : {"Q", "V", "X"}) EXPECT_FALSE(has(pl_all_letters(), c)) << c;
}

TEST(Alphabet, PolishSolvingKeyboardRows) {
  TestGame t({.boot = false});
  EXPECT_EQ(CutRows(return_full_letters_array(t.game()), solving_keyboard_get_rows(t.game())),
            (std::vector<std::string>{"AĄBCĆDEĘ", "FGHIJKLŁM", "NŃOÓPRSŚT", "UWYZŹŻ"}));
}

TEST(Alphabet, UnknownLanguageCodeFallsBackToPolish) {
  TestGame t({.boot = false});
  t.globals().LanguageCode = "de";
  EXPECT_EQ(return_full_letters_array(t.game()), pl_all_letters());
  EXPECT_EQ(get_vowel_price(t.game()), 200);
  EXPECT_EQ(solving_keyboard_get_rows(t.game()).size(), 4u);
}

}  // namespace zel::test
