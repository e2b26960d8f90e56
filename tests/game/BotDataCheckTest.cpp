#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/BotTuning.h"
#include "platform/IniFile.h"
#include "platform/IniFiles.h"
#include "support/Harness.h"

// Checks the bots' tuning files the game reads: a bot reads a missing key as 1 (a perfect
// bot), so every key must be there, every range must run from min to max, and every chance
// must be one. Each failure names the file and the section at fault.
namespace zel::test {

namespace {

constexpr int kBotTypes = 3;
constexpr int kBoardCells = 48;     // the board's 11 + 13 + 13 + 11 cells
constexpr int kAlwaysSolvedAt = 3;  // hidden cells at which a bot solves whatever its bands say
const std::vector<std::string> kChances = {"chance_get_correct_letter", "chance_to_buy_vowels",
                                           "chance_to_get_correct_vowel"};
const std::vector<std::string> kBandRanges = {"guessed_sentence_ratio", "chance_to_guess_sentence",
                                              "chance_to_get_correct_sentence"};

struct DataFiles {
  DataFiles() : area(SourceDir() / "data", nullptr) {}
  IniFile Load(const std::string& rel) { return LoadIni(area, rel, nullptr); }
  bool Exists(const std::string& rel) { return area.Exists(rel); }
  // The worlds the game has: those with a Polish sentence file.
  int Worlds() {
    int n = 0;
    while (Exists("worlds_sentences/world_sentences_" + std::to_string(n + 1) + "_pl.ini")) ++n;
    return n;
  }
  FileArea area;
};

// The range's midpoint, after checking that both ends are there, in order and in 0 … 1.
double CheckRange(const IniFile& ini, const std::string& file, const std::string& section,
                  const std::string& key) {
  const std::string lo_key = "min_" + key, hi_key = "max_" + key;
  for (const std::string& k : {lo_key, hi_key}) {
    double v = 0;
    if (!ini.HasKey(section, k) || !IniFile::ParseReal(ini.ReadString(section, k), v)) {
      ADD_FAILURE() << file << " [" << section << "]: " << k << " is missing or not a number";
      return 0;
    }
    if (v < 0 || v > 1)
      ADD_FAILURE() << file << " [" << section << "]: " << k << " = " << v << " is outside 0 … 1";
  }
  const double lo = ini.ReadReal(section, lo_key), hi = ini.ReadReal(section, hi_key);
  if (lo > hi)
    ADD_FAILURE() << file << " [" << section << "]: " << lo_key << " " << lo << " > " << hi_key
                  << " " << hi;
  return (lo + hi) / 2;
}

// Mean strength of a file's three chances.
double CheckChances(const IniFile& ini, const std::string& file, const std::string& section) {
  if (!ini.HasSection(section)) ADD_FAILURE() << file << ": no [" << section << "] section";
  double sum = 0;
  for (const std::string& key : kChances) sum += CheckRange(ini, file, section, key);
  return sum / static_cast<double>(kChances.size());
}

}  // namespace

TEST(BotDataCheck, WorldFilesHoldEveryChanceAndGrowStrongerAcrossTheWorlds) {
  DataFiles data;
  const int worlds = data.Worlds();
  ASSERT_GE(worlds, 1);
  double previous = 0;
  for (int w = 1; w <= worlds; ++w) {
    const std::string file = WorldBotsFile(w);
    SCOPED_TRACE(file);
    ASSERT_TRUE(data.Exists(file)) << file << " is missing";
    const double strength = CheckChances(data.Load(file), file, kWorldBotsSection);
    if (w > 1) {
      EXPECT_GE(strength, previous) << file << " is weaker than the world before it";
    }
    previous = strength;
  }
}

TEST(BotDataCheck, BotTypeFilesHoldEveryChanceAndBandsAndGrowFromNormalToBoss) {
  DataFiles data;
  double previous = 0;
  for (int t = 1; t <= kBotTypes; ++t) {
    const std::string file = BotTypeFile(t);
    SCOPED_TRACE(file);
    ASSERT_TRUE(data.Exists(file)) << file << " is missing";
    const IniFile ini = data.Load(file);
    const double strength = CheckChances(ini, file, kBotDataSection);
    if (t > 1) {
      EXPECT_GE(strength, previous) << file << " is weaker than the bot type before it";
    }
    previous = strength;

    // Bands are read up to the first missing number: one left behind a gap is never used.
    int bands = 0;
    while (ini.HasSection(kSolveBandSectionPrefix + std::to_string(bands))) ++bands;
    EXPECT_GE(bands, 1) << file << " has no solve band";
    for (const std::string& section : ini.SectionNames()) {
      if (section.rfind(kSolveBandSectionPrefix, 0) != 0) continue;
      const std::string number = section.substr(std::string(kSolveBandSectionPrefix).size());
      double k = -1;
      if (!IniFile::ParseReal(number, k) || k >= bands)
        ADD_FAILURE() << file << " [" << section << "]: not read (bands stop at " << bands << ")";
    }
    // Every share of the board falls into some band, so a bot never stops trying to solve
    // for want of one before the last three cells.
    double covered_to = 0;
    for (int i = 0; i < bands; ++i) {
      const std::string section = kSolveBandSectionPrefix + std::to_string(i);
      for (const std::string& key : kBandRanges) CheckRange(ini, file, section, key);
      const double lo = ini.ReadReal(section, "min_guessed_sentence_ratio", 0);
      const double hi = ini.ReadReal(section, "max_guessed_sentence_ratio", 1);
      if (lo > covered_to)
        ADD_FAILURE() << file << " [" << section << "]: shares from " << covered_to << " to " << lo
                      << " fall into no band";
      covered_to = std::max(covered_to, hi);
    }
    EXPECT_GE(covered_to, 1) << file << ": shares above " << covered_to << " fall into no band";
  }
}

TEST(BotDataCheck, NoBotTriesToSolveWhileLessThanAThirdOfTheCellsShow) {
  // Every share a board can have: k shown of n letter cells, n up to the whole board. With
  // fewer than a third shown the first band holding the share must never try, unless so few
  // cells are hidden that the bot solves them anyway.
  DataFiles data;
  for (int t = 1; t <= kBotTypes; ++t) {
    const std::string file = BotTypeFile(t);
    const IniFile ini = data.Load(file);
    std::vector<std::string> bands;
    while (ini.HasSection(kSolveBandSectionPrefix + std::to_string(bands.size())))
      bands.push_back(kSolveBandSectionPrefix + std::to_string(bands.size()));
    std::set<std::string> reported;  // one failure per band, with the first board it fails on
    for (int cells = 1; cells <= kBoardCells; ++cells) {
      for (int shown = 0; 3 * shown < cells; ++shown) {
        if (cells - shown <= kAlwaysSolvedAt) continue;
        const double share = static_cast<double>(shown) / cells;
        for (const std::string& section : bands) {
          if (share < ini.ReadReal(section, "min_guessed_sentence_ratio", 0) ||
              share > ini.ReadReal(section, "max_guessed_sentence_ratio", 1))
            continue;
          const double keen = ini.ReadReal(section, "max_chance_to_guess_sentence", 1);
          if (keen > 0 && reported.insert(section).second)
            ADD_FAILURE() << file << " [" << section << "]: may try to solve with " << shown
                          << " of " << cells << " cells shown (max_chance_to_guess_sentence "
                          << keen << ")";
          break;
        }
      }
    }
  }
}

}  // namespace zel::test
