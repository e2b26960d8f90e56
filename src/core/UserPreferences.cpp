#include "core/UserPreferences.h"

#include <cmath>
#include <limits>

#include "core/Game.h"
#include "core/Globals.h"
#include "platform/ProtectedStoreLoad.h"

namespace zel {

namespace {

using nlohmann::json;

// Numbers in a saved map may have been written as numbers or, by hand, as text; anything
// else leaves the field at its default.
bool ReadNumber(const json& map, const char* key, double& out) {
  auto it = map.find(key);
  if (it == map.end()) return false;
  if (it->is_number()) {
    out = it->get<double>();
  } else if (it->is_string()) {
    try {
      size_t used = 0;
      std::string s = it->get<std::string>();
      out = std::stod(s, &used);
      if (used != s.size()) return false;
    } catch (...) {
      return false;
    }
  } else {
    return false;
  }
  return std::isfinite(out);
}

template <class T>
void Take(const json& map, const char* key, T& field) {
  double v;
  if (!ReadNumber(map, key, v)) return;
  if constexpr (std::is_integral_v<T>) {
    // The largest value of a 64-bit field rounds up to 2^63 as a double, which no longer
    // fits: compare against the exact power of two, exclusive.
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    if (!(v >= low && v < -low)) return;
    field = static_cast<T>(v);
  } else {
    field = v;
  }
}

std::map<std::string, int> ToIntMap(const json& data) {
  std::map<std::string, int> out;
  for (auto it = data.begin(); it != data.end(); ++it) {
    double v;
    json one = json::object();
    one[it.key()] = it.value();
    if (ReadNumber(one, it.key().c_str(), v) && std::abs(v) < 1e9)
      out[it.key()] = static_cast<int>(v);
  }
  return out;
}

json FromIntMap(const std::map<std::string, int>& m) {
  json out = json::object();
  for (const auto& [k, v] : m) out[k] = v;
  return out;
}

}  // namespace

void LoadUserPreferences(Game& game) {
  game.prefs = std::make_unique<UserPreferences>(game.globals.InitialNumberOfTickets);
  UserPreferences& p = *game.prefs;
  auto main = game.store.Load(kPreferencesFile);
  // Without the main file the side files are not read: they belong to it.
  if (main.status != ProtectedStore::LoadResult::Status::Ok) return;
  const json& m = main.data;
  Take(m, "sound", p.sound);
  Take(m, "music", p.music);
  Take(m, "completedGamesNum", p.completedGamesNum);
  // A record saved without the ticket count has none left, not a fresh five.
  p.gameStartCounter = 0;
  Take(m, "gameStartCounter", p.gameStartCounter);
  Take(m, "money", p.playerMoney);
  Take(m, "iosProgressCleared", p.iosProgressCleared);
  Take(m, "frist_time_app_run", p.frist_time_app_run);
  Take(m, "displayed_interstital_ads_number", p.displayed_interstital_ads_number);
  Take(m, "watchedV4VCAdsNumber", p.watchedV4VCAdsNumber);
  Take(m, "currentWorld", p.currentWorld);
  Take(m, "currentWorldCenterY", p.currentWorldCenterY);
  Take(m, "currentLevelId", p.currentLevelId);
  Take(m, "currentLevelTransitions", p.currentLevelTransitions);
  Take(m, "usedHint", p.usedHint);
  Take(m, "game_rated", p.game_rated);
  Take(m, "user_gender", p.user_gender);
  Take(m, "user_image", p.user_image);
  Take(m, "RODOAccepted", p.RODOAccepted);
  if (auto it = m.find("lang"); it != m.end() && it->is_string()) p.lang = it->get<std::string>();
  game.globals.Sound = p.sound;
  game.globals.Music = p.music;

  auto current = game.store.Load(kCurrentQuestionFile);
  if (current.status == ProtectedStore::LoadResult::Status::Ok)
    p.current_question_number_per_category = ToIntMap(current.data);
  auto total = game.store.Load(kTotalQuestionsFile);
  if (total.status == ProtectedStore::LoadResult::Status::Ok)
    p.total_questions_number_per_category = ToIntMap(total.data);
}

void SaveUserPreferences(Game& game) {
  if (!game.prefs) return;
  const UserPreferences& p = *game.prefs;
  game.store.Save(kCurrentQuestionFile, FromIntMap(p.current_question_number_per_category));
  game.store.Save(kTotalQuestionsFile, FromIntMap(p.total_questions_number_per_category));
  json m = json::object();
  m["sound"] = p.sound;
  m["music"] = p.music;
  m["completedGamesNum"] = p.completedGamesNum;
  m["gameStartCounter"] = p.gameStartCounter;
  m["money"] = p.playerMoney;
  m["iosProgressCleared"] = p.iosProgressCleared;
  m["frist_time_app_run"] = 0;
  m["displayed_interstital_ads_number"] = p.displayed_interstital_ads_number;
  m["watchedV4VCAdsNumber"] = p.watchedV4VCAdsNumber;
  m["currentWorld"] = p.currentWorld;
  m["currentWorldCenterY"] = p.currentWorldCenterY;
  m["currentLevelId"] = p.currentLevelId;
  m["currentLevelTransitions"] = p.currentLevelTransitions;
  m["usedHint"] = p.usedHint;
  m["game_rated"] = p.game_rated;
  m["user_gender"] = p.user_gender;
  m["user_image"] = p.user_image;
  m["RODOAccepted"] = p.RODOAccepted;
  m["lang"] = p.lang;
  game.store.Save(kPreferencesFile, m);
}

}  // namespace zel
