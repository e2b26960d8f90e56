#pragma once
#include <map>
#include <string>

namespace zel {

class Game;

// Everything the game keeps about the player between runs. One instance lives in the
// game context; SaveUserPreferences writes it whole to its three files.
struct UserPreferences {
  explicit UserPreferences(int initial_tickets) : gameStartCounter(initial_tickets) {}

  int sound = 1;
  int music = 1;
  int completedGamesNum = 0;
  int gameStartCounter;  // hint tickets
  long long playerMoney = 0;
  int iosProgressCleared = 0;
  int frist_time_app_run = 1;
  int displayed_interstital_ads_number = 0;
  int watchedV4VCAdsNumber = 0;
  int currentWorld = 1;
  double currentWorldCenterY = 1920;
  int currentLevelId = 0;
  int currentLevelTransitions = 0;
  int usedHint = 0;
  int game_rated = 0;
  int user_gender = -1;
  int user_image = -1;
  int RODOAccepted = 0;
  std::string lang = "pl";
  // World id as text -> position of the next sentence / count the order file covers.
  std::map<std::string, int> current_question_number_per_category;
  std::map<std::string, int> total_questions_number_per_category;
};

inline constexpr const char* kPreferencesFile = "user_preferences.dat";
inline constexpr const char* kCurrentQuestionFile = "current_question_number_per_category.dat";
inline constexpr const char* kTotalQuestionsFile = "total_questions_number_per_category.dat";

void LoadUserPreferences(Game& game);
void SaveUserPreferences(Game& game);

}  // namespace zel
