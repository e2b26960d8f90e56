#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Record.h"
#include "game/BotTuning.h"
#include "game/Player.h"

namespace zel {

class Random;
class SentencePanel;

// A computer opponent of single player: a seat that plays its turn as timed steps, each
// written into its own `state` and handed to the controller exactly like a human's action.
// Every choice is a draw against a chance; the chances are drawn once per game from the
// world's and the bot type's tuning files.
//
// A turn: it shows itself; it may buy one vowel (a miss ends the turn); it may try to solve
// (right ends the game, wrong ends the turn); otherwise, while a consonant is hidden, it
// lands on one piece and names one consonant; then it passes.
class Bot : public Player {
 public:
  int world_id = 1;
  int bot_type_id = 1;
  Handle<SentencePanel> sentencePanel;
  int next_state = SeatActionState::TurnStarted;
  // With this many hidden cells or fewer it always solves, and always right.
  int alwaysGuessTrue = 3;
  double chance_get_correct_letter = 1;
  double chance_to_buy_vowels = 1;
  double chance_to_get_correct_vowel = 1;
  std::vector<SolveChanceBand> bot_guessed_sentence_ratio_array;
  // The game's pieces except hint and minus-cash ones, in wheel order.
  std::vector<Record> bot_wheel_values;

  void OnCreate() override;
  void InitSeat() override;
  void BeginTurn() override;
  void TakeStep() override;
  void StopTurn() override;

  // The share of letter cells already shown, 0 … 1 (1 for a board without letters).
  double GuessedShare() const;
  // The first band holding the share, or nullptr.
  const SolveChanceBand* BandFor(double share) const;

 private:
  // A draw r in [0, 1) against the chance: yes when r ≤ chance.
  bool Decide(double chance);
  void LoadTuning();
  bool DecideBuyVowel(const SentencePanel& board);
  bool DecideSolve(const SentencePanel& board);
  bool DecideSolutionRight(const SentencePanel& board);
  std::string PickLetter(const std::vector<std::string>& hidden,
                         const std::vector<std::string>& alphabet,
                         const std::vector<std::string>& used, double chance_right);
  Record PickPiece();
};

// Creates a bot for a world, a bot type and the game's board.
Bot* create_bot(Scene& scene, int world, int bot_type, SentencePanel* board);

// A uniformly random element of the list; "" (none) when it is empty.
std::string bot_get_correct_random_letter(Random& random, const std::vector<std::string>& letters);
// A uniformly random letter of the alphabet, in the alphabet's order, that is neither hidden
// nor used; "" (none) when there is none.
std::string bot_get_not_correct_random_letter(Random& random,
                                              const std::vector<std::string>& hidden,
                                              const std::vector<std::string>& alphabet,
                                              const std::vector<std::string>& used);

}  // namespace zel
