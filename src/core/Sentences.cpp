#include "core/Sentences.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/UserPreferences.h"

namespace zel {

std::string SentenceFileName(const std::string& lang, int world) {
  return "worlds_sentences/world_sentences_" + std::to_string(world) + "_" + lang + ".ini";
}

std::string SentenceOrderFileName(int world) {
  return "RandomSentences/world_" + std::to_string(world) + "_random_sentences.ini";
}

void InitializeSentencesNumberPerCategory(Game& game) {
  game.SentencesNumberPerCategory.clear();
  for (int n = 1;; ++n) {
    const IniFile* ini = game.data_ini.Get(SentenceFileName(game.globals.LanguageCode, n));
    if (!ini) break;
    double count = -1;
    if (!ini->HasKey("info", "count_of_sentences") ||
        !IniFile::ParseReal(ini->ReadString("info", "count_of_sentences"), count) || count < 1 ||
        count > 100000) {
      game.log.Warn("sentence file of world " + std::to_string(n) + " has no usable count");
      continue;
    }
    game.SentencesNumberPerCategory[std::to_string(n)] = static_cast<int>(count);
  }
}

namespace {
// Makes or extends one world's order; true when the preferences changed and need a save.
bool PrepareWorldOrder(Game& game, int world_id, int number_of_sentences, int force) {
  const std::string order_file = SentenceOrderFileName(world_id);
  const std::string key = std::to_string(world_id);
  UserPreferences& prefs = game.userPreferences();
  const int count = number_of_sentences;
  auto recorded_it = prefs.total_questions_number_per_category.find(key);
  const bool has_record = recorded_it != prefs.total_questions_number_per_category.end();
  const int recorded = has_record ? recorded_it->second : 0;
  auto position_it = prefs.current_question_number_per_category.find(key);
  const int position =
      position_it == prefs.current_question_number_per_category.end() ? 0 : position_it->second;
  // A recorded count outside 0 .. count cannot describe this world's order: a world that
  // lost sentences would keep ids that no longer exist and show empty boards, and a damaged
  // count would have the order extended by any number of entries. The same holds for a
  // position outside the order. Such a world starts over with a fresh order.
  const bool unfit =
      game.files.Exists(order_file) && ((has_record && (recorded < 0 || recorded > count)) ||
                                        position < 0 || (count > 0 && position >= count));
  if (unfit)
    game.log.Info("world " + key + ": recorded count " + std::to_string(recorded) +
                  " or position " + std::to_string(position) + " does not fit its " +
                  std::to_string(count) + " sentences; new order");
  if (!game.files.Exists(order_file) || force == 1 || unfit) {
    // A fresh order; no position of an older, longer order may survive.
    game.files.Delete(order_file);
    std::vector<int> ids(static_cast<size_t>(std::max(count, 0)));
    std::iota(ids.begin(), ids.end(), 0);
    if (game.globals.ShuffleSentences == 1) game.random.Shuffle(ids);
    IniFile order;
    for (size_t j = 0; j < ids.size(); ++j)
      order.WriteReal(std::to_string(j), "question_id", ids[j]);
    SaveIni(game.files, order_file, order);
    prefs.current_question_number_per_category[key] = 0;
    prefs.total_questions_number_per_category[key] = count;
    return true;
  }
  if (count <= recorded) return false;
  // The world has grown: the new sentences join the end of the running order.
  std::vector<int> fresh(static_cast<size_t>(count - recorded));
  std::iota(fresh.begin(), fresh.end(), recorded);
  if (game.globals.ShuffleSentences == 1) game.random.Shuffle(fresh);
  IniFile order = LoadIni(game.files, order_file, &game.log);
  for (size_t j = 0; j < fresh.size(); ++j)
    order.WriteReal(std::to_string(recorded + static_cast<int>(j)), "question_id", fresh[j]);
  SaveIni(game.files, order_file, order);
  prefs.total_questions_number_per_category[key] = count;
  return true;
}
}  // namespace

void RandomizeAndSaveWorldSentences(Game& game, int world_id, int number_of_sentences, int force) {
  if (PrepareWorldOrder(game, world_id, number_of_sentences, force)) SaveUserPreferences(game);
}

void RandomizeAndSaveAllWorldsSentences(Game& game, const std::map<std::string, int>& sentences,
                                        int force) {
  // Every world's order file is written first and the positions saved once at the end: the
  // same records on disk, without rewriting the preferences once per world at start-up. A
  // start cut short in between finds order files whose counts are not recorded and makes
  // them anew, which is what a first start does anyway.
  bool changed = false;
  for (const auto& [world, count] : sentences) {
    double w = 0;
    if (!IniFile::ParseReal(world, w)) continue;
    changed |= PrepareWorldOrder(game, static_cast<int>(w), count, force);
  }
  if (changed) SaveUserPreferences(game);
}

Sentence GetNextSentence(Game& game, int world_id) {
  UserPreferences& prefs = game.userPreferences();
  const std::string key = std::to_string(world_id);
  auto pos_it = prefs.current_question_number_per_category.find(key);
  int position = pos_it == prefs.current_question_number_per_category.end() ? 0 : pos_it->second;

  IniFile order = LoadIni(game.files, SentenceOrderFileName(world_id), &game.log);
  double raw_id = order.ReadReal(std::to_string(position), "question_id", 0);
  // A damaged order file may hold any number; out-of-range ids read as sentence 0.
  long long id =
      std::isfinite(raw_id) && std::fabs(raw_id) < 1e15 ? static_cast<long long>(raw_id) : 0;

  std::string text, hint;
  if (const IniFile* file =
          game.data_ini.Get(SentenceFileName(game.globals.LanguageCode, world_id))) {
    std::string section = "question_" + std::to_string(id);
    if (!file->HasSection(section))
      game.log.Warn("sentence file of world " + key + " has no section " + section);
    text = file->ReadString(section, "question_text", "");
    hint = file->ReadString(section, "hint", "");
  } else {
    game.log.Warn("no sentence file for world " + key);
  }
  Sentence result{StringUpperPolishCharacters(text), StringUpperPolishCharacters(hint)};

  auto count_it = game.SentencesNumberPerCategory.find(key);
  int count = count_it == game.SentencesNumberPerCategory.end() ? 0 : count_it->second;
  if (position + 1 < count) {
    prefs.current_question_number_per_category[key] = position + 1;
  } else {
    // The cycle is over: a new order, drawn independently of the last one.
    RandomizeAndSaveWorldSentences(game, world_id, count, 1);
  }
  SaveUserPreferences(game);
  return result;
}

}  // namespace zel
