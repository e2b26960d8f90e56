#pragma once
#include <map>
#include <span>
#include <string>
#include <variant>

namespace zel {

class Game;

// Everything the game keeps about the player between runs. One instance lives in the
// game context; SaveUserPreferences writes it whole to its three files. The saved fields,
// their keys, defaults and valid ranges are one table (PreferenceFields), which makes a
// fresh record, loads one and saves one.
struct UserPreferences {
  // Every default of the table; the ticket count starts at initial_tickets.
  explicit UserPreferences(int initial_tickets);

  int sound;
  int music;
  int completedGamesNum;
  int gameStartCounter;  // hint tickets
  long long playerMoney;
  int iosProgressCleared;
  int frist_time_app_run;
  int displayed_interstital_ads_number;
  int watchedV4VCAdsNumber;
  int currentWorld;
  double currentWorldCenterY;
  int currentLevelId;
  int currentLevelTransitions;
  int usedHint;
  int game_rated;
  int user_gender;
  int user_image;
  int RODOAccepted;
  std::string lang;
  // World id as text -> position of the next sentence / count the order file covers.
  std::map<std::string, int> current_question_number_per_category;
  std::map<std::string, int> total_questions_number_per_category;
};

// One saved field of UserPreferences.
struct PreferenceField {
  using Member = std::variant<int UserPreferences::*, long long UserPreferences::*,
                              double UserPreferences::*, std::string UserPreferences::*>;
  const char* key;
  Member member;
  double fresh;                      // default of a fresh record (numbers)
  double missing;                    // what a saved record without the key gives
  double lo, hi;                     // a loaded number outside takes the fresh default, logged
  const char* fresh_text = nullptr;  // default of a text field
  bool zero_invalid = false;         // 0 lies inside [lo, hi] but means nothing (gender)
  bool always_zero = false;          // written as 0 whatever the field holds
};
std::span<const PreferenceField> PreferenceFields();

inline constexpr const char* kPreferencesFile = "user_preferences.dat";
inline constexpr const char* kCurrentQuestionFile = "current_question_number_per_category.dat";
inline constexpr const char* kTotalQuestionsFile = "total_questions_number_per_category.dat";

void LoadUserPreferences(Game& game);
void SaveUserPreferences(Game& game);
// The checks of the loaded progress that need the content: the world among the worlds
// there are, the level among that world's levels. Run once the world count is known.
void FitProgressToWorlds(Game& game);

}  // namespace zel
