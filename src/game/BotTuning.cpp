/*
 * Reads the bots' chance ranges and solve bands from ini files, one file per world and one per bot
 * type. Both kinds go through ReadRanges with the same keys and differ in file name and section.
 * Nothing is drawn at random here: the caller gets ranges and draws from them itself.
 */
#include "game/BotTuning.h"

#include "core/Game.h"

namespace zel {

namespace {

// The key gets its prefix here, so "chance_to_buy_vowels" is read as "min_chance_to_buy_vowels"
// and its max twin. A file that holds just a min of 0.4 gives the range 0.4 to 1.
ChanceRange ReadRange(const IniFile* ini, const char* section, const std::string& key) {
  ChanceRange r;
  if (!ini) return r;
  r.min = ini->ReadReal(section, "min_" + key, 1);
  r.max = ini->ReadReal(section, "max_" + key, 1);
  return r;
}

BotChanceRanges ReadRanges(Game& game, const std::string& file, const char* section) {
  const IniFile* ini = game.data_ini.Get(file);
  BotChanceRanges out;
  out.correct_letter = ReadRange(ini, section, "chance_get_correct_letter");
  out.buy_vowels = ReadRange(ini, section, "chance_to_buy_vowels");
  out.correct_vowel = ReadRange(ini, section, "chance_to_get_correct_vowel");
  return out;
}

}  // namespace

std::string WorldBotsFile(int world) {
  return "worlds_bots/world_bots_" + std::to_string(world) + ".ini";
}

std::string BotTypeFile(int bot_type) {
  return "bot_types/bot_type_" + std::to_string(bot_type) + ".ini";
}

BotChanceRanges LoadWorldBotRanges(Game& game, int world) {
  return ReadRanges(game, WorldBotsFile(world), kWorldBotsSection);
}

BotChanceRanges LoadBotTypeRanges(Game& game, int bot_type) {
  return ReadRanges(game, BotTypeFile(bot_type), kBotDataSection);
}

std::vector<SolveChanceBand> LoadSolveBands(Game& game, int bot_type) {
  std::vector<SolveChanceBand> bands;
  const IniFile* ini = game.data_ini.Get(BotTypeFile(bot_type));
  // Without a file there are no bands, unlike the ranges, which fall back to 1.
  if (!ini) return bands;
  for (int i = 0;; ++i) {
    const std::string section = kSolveBandSectionPrefix + std::to_string(i);
    // Sections must be numbered from 0 without a gap: with 0, 1 and 3 in the file, band 3 is not
    // read.
    if (!ini->HasSection(section)) break;
    SolveChanceBand b;
    b.min_guessed_sentence_ratio = ini->ReadReal(section, "min_guessed_sentence_ratio", 0);
    b.max_guessed_sentence_ratio = ini->ReadReal(section, "max_guessed_sentence_ratio", 1);
    b.min_chance_to_guess_sentence = ini->ReadReal(section, "min_chance_to_guess_sentence", 1);
    b.max_chance_to_guess_sentence = ini->ReadReal(section, "max_chance_to_guess_sentence", 1);
    b.min_chance_to_get_correct_sentence =
        ini->ReadReal(section, "min_chance_to_get_correct_sentence", 1);
    b.max_chance_to_get_correct_sentence =
        ini->ReadReal(section, "max_chance_to_get_correct_sentence", 1);
    bands.push_back(b);
  }
  return bands;
}

}  // namespace zel
