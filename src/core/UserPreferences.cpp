#include "core/UserPreferences.h"

#include <cmath>
#include <limits>

#include "core/Game.h"
#include "core/Globals.h"
#include "core/ProgressBounds.h"
#include "core/WorldHelpers.h"
#include "engine/SceneLayout.h"
#include "platform/ProtectedStoreLoad.h"
#include "platform/RecordNumber.h"

namespace zel {

namespace {

using nlohmann::json;
using P = UserPreferences;

// clang-format off
const PreferenceField kFields[] = {
    // key                                 field                        fresh  missing  lo   hi
    {"sound",                              &P::sound,                      1,     1,    0,   1},
    {"music",                              &P::music,                      1,     1,    0,   1},
    {"completedGamesNum",                  &P::completedGamesNum,          0,     0,    0,   kMaxCount},
    // A record saved without the ticket count has none left, not a fresh five. (A fresh
    // record takes its count from the InitialNumberOfTickets setting, which is 5.)
    {"gameStartCounter",                   &P::gameStartCounter,           5,     0,    0,   kMaxCount},
    {"money",                              &P::playerMoney,                0,     0,   -kMaxMoney, kMaxMoney},
    {"iosProgressCleared",                 &P::iosProgressCleared,         0,     0,    0,   1},
    {"frist_time_app_run",                 &P::frist_time_app_run,         1,     1,    0,   1,
     nullptr, false, /*always_zero=*/true},
    {"displayed_interstital_ads_number",   &P::displayed_interstital_ads_number, 0, 0, 0,  kMaxCount},
    {"watchedV4VCAdsNumber",               &P::watchedV4VCAdsNumber,       0,     0,    0,   kMaxCount},
    {"currentWorld",                       &P::currentWorld,               1,     1,    1,   kWorldScenes},
    {"currentWorldCenterY",                &P::currentWorldCenterY,     1920,  1920,    0,   1e6},
    {"currentLevelId",                     &P::currentLevelId,             0,     0,    0,   kMaxLevelId},
    {"currentLevelTransitions",            &P::currentLevelTransitions,    0,     0,    0,   kMaxTransitions},
    {"usedHint",                           &P::usedHint,                   0,     0,    0,   1},
    {"game_rated",                         &P::game_rated,                 0,     0,    0,   1},
    {"user_gender",                        &P::user_gender,               -1,    -1,   -1,   2,
     nullptr, /*zero_invalid=*/true},
    {"user_image",                         &P::user_image,                -1,    -1,   -1,   9},
    {"RODOAccepted",                       &P::RODOAccepted,               0,     0,    0,   1},
    {"lang",                               &P::lang,                       0,     0,    0,   0, "pl"},
};
// clang-format on

void SetFresh(P& p, const PreferenceField& f) {
  std::visit(
      [&](auto member) {
        using T = std::decay_t<decltype(p.*member)>;
        if constexpr (std::is_same_v<T, std::string>)
          p.*member = f.fresh_text;
        else
          p.*member = static_cast<T>(f.fresh);
      },
      f.member);
}

// One field from a loaded map: the missing value when the key is absent, the fresh
// default (with a log line) when it holds no value the field may take.
void Take(Game& game, P& p, const json& map, const PreferenceField& f) {
  auto it = map.find(f.key);
  std::visit(
      [&](auto member) {
        using T = std::decay_t<decltype(p.*member)>;
        if (it == map.end()) {
          if constexpr (!std::is_same_v<T, std::string>) p.*member = static_cast<T>(f.missing);
          return;
        }
        bool ok = false;
        if constexpr (std::is_same_v<T, std::string>) {
          ok = it->is_string();
          if (ok) p.*member = it->template get<std::string>();
        } else if constexpr (std::is_integral_v<T>) {
          auto v =
              RecordWholeNumber(*it, static_cast<long long>(f.lo), static_cast<long long>(f.hi));
          ok = v && !(f.zero_invalid && *v == 0);
          if (ok) p.*member = static_cast<T>(*v);
        } else {
          auto v = RecordNumber(*it);
          ok = v && *v >= f.lo && *v <= f.hi;
          if (ok) p.*member = *v;
        }
        if (!ok) {
          SetFresh(p, f);
          game.log.Warn(std::string("preferences: saved ") + f.key + " " +
                        it->dump(-1, ' ', false, json::error_handler_t::replace).substr(0, 40) +
                        " is out of range; the default is used");
        }
      },
      f.member);
}

json SavedValue(const P& p, const PreferenceField& f) {
  if (f.always_zero) return 0;
  return std::visit([&](auto member) { return json(p.*member); }, f.member);
}

// Positions and counts of the sentence orders; the sentence routines check each against
// its world, so here a value only has to be a whole number well inside an int.
std::map<std::string, int> ToIntMap(const json& data) {
  std::map<std::string, int> out;
  for (auto it = data.begin(); it != data.end(); ++it)
    if (auto v = RecordWholeNumber(it.value(), -999'999'999, 999'999'999))
      out[it.key()] = static_cast<int>(*v);
  return out;
}

json FromIntMap(const std::map<std::string, int>& m) {
  json out = json::object();
  for (const auto& [k, v] : m) out[k] = v;
  return out;
}

int LevelButtonsOf(Game& game, int world) {
  const SceneLayout* layout = game.WorldLayout(world);
  if (!layout) return -1;
  int n = 0;
  for (const auto& placed : layout->objects)
    if (placed.kind.rfind("Level_Button", 0) == 0) ++n;
  return n;
}

}  // namespace

std::span<const PreferenceField> PreferenceFields() {
  return kFields;
}

UserPreferences::UserPreferences(int initial_tickets) {
  for (const PreferenceField& f : kFields) SetFresh(*this, f);
  gameStartCounter = initial_tickets;
}

void LoadUserPreferences(Game& game) {
  game.prefs = std::make_unique<UserPreferences>(game.globals.InitialNumberOfTickets);
  UserPreferences& p = *game.prefs;
  auto main = game.store.Load(kPreferencesFile);
  if (main.status == ProtectedStore::LoadResult::Status::ReadError) {
    // The record is there but cannot be read now: its side files belong to it and are
    // kept as they are too, so the next start that can read it finds all three.
    game.store.Hold(kCurrentQuestionFile);
    game.store.Hold(kTotalQuestionsFile);
  }
  // Without the main file the side files are not read: they belong to it.
  if (main.status != ProtectedStore::LoadResult::Status::Ok) return;
  for (const PreferenceField& f : kFields) Take(game, p, main.data, f);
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
  for (const PreferenceField& f : kFields) m[f.key] = SavedValue(p, f);
  game.store.Save(kPreferencesFile, m);
}

void FitProgressToWorlds(Game& game) {
  UserPreferences& p = game.userPreferences();
  const int worlds = game.globals.allWorldsNumber;
  if (worlds < 1) return;  // no content to check against
  if (p.currentWorld > worlds) {
    game.log.Warn("preferences: saved world " + std::to_string(p.currentWorld) +
                  " does not exist; world 1 is used");
    p.currentWorld = 1;
  }
  // Level n of n levels is the finished world; the map moves on from it.
  const int levels = LevelButtonsOf(game, p.currentWorld);
  if (levels >= 0 && p.currentLevelId > levels) {
    game.log.Warn("preferences: saved level " + std::to_string(p.currentLevelId) +
                  " does not exist in world " + std::to_string(p.currentWorld) +
                  "; level 0 is used");
    p.currentLevelId = 0;
    p.currentLevelTransitions = 0;
  }
}

}  // namespace zel
