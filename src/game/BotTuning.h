#pragma once
#include <string>
#include <vector>

namespace zel {

class Game;

// The range [min, max] a chance is drawn from.
struct ChanceRange {
  double min = 1, max = 1;
};

// One band of the guessed share of the board, with how keen a bot is to solve in it and how
// likely its solution is right. The two chances are drawn once per game from their ranges.
struct SolveChanceBand {
  double min_guessed_sentence_ratio = 0;
  double max_guessed_sentence_ratio = 1;
  double min_chance_to_guess_sentence = 1, max_chance_to_guess_sentence = 1;
  double min_chance_to_get_correct_sentence = 1, max_chance_to_get_correct_sentence = 1;
  double chance_to_guess_sentence = 1;
  double chance_to_get_correct_sentence = 1;

  // min ≤ share ≤ max, both ends included.
  bool Holds(double share) const {
    return min_guessed_sentence_ratio <= share && share <= max_guessed_sentence_ratio;
  }
};

// The six ranges both tuning files hold, one world's or one bot type's. A missing file or key
// leaves the range at 1 … 1.
struct BotChanceRanges {
  ChanceRange correct_letter;
  ChanceRange buy_vowels;
  ChanceRange correct_vowel;
};

inline constexpr const char* kWorldBotsSection = "world_bots";
inline constexpr const char* kBotDataSection = "bot_data";
inline constexpr const char* kSolveBandSectionPrefix = "guessed_sentence_ratio_";

std::string WorldBotsFile(int world);
std::string BotTypeFile(int bot_type);

BotChanceRanges LoadWorldBotRanges(Game& game, int world);
BotChanceRanges LoadBotTypeRanges(Game& game, int bot_type);
// The bot type's bands in section order, up to the first missing section; chances not drawn.
std::vector<SolveChanceBand> LoadSolveBands(Game& game, int bot_type);

}  // namespace zel
