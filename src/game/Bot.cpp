/*
 * Plays a computer seat's turn as a chain of states. Each TakeStep call settles one state: it
 * makes the choice, stores it in `action_result`, passes the matching action to Act and then moves
 * on to `next_state`. The choices rest on chances that InitSeat draws through LoadTuning, on the
 * board's lists of hidden letters and on the pieces OnCreate copied. The world and bot type must
 * be set before InitSeat, and BeginTurn must reset the chain before a new turn's first step.
 */
#include "game/Bot.h"

#include <algorithm>

#include "core/Alphabets.h"
#include "core/Language.h"
#include "core/Names.h"
#include "core/Wheels.h"
#include "game/Game_Controller.h"
#include "game/SentencePanel.h"

namespace zel {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// U(a, b): uniform between the range's ends.
double Draw(Random& random, double lo, double hi) {
  return random.Real(lo, hi);
}

double Draw(Random& random, const ChanceRange& r) {
  return Draw(random, r.min, r.max);
}

}  // namespace

std::string bot_get_correct_random_letter(Random& random, const std::vector<std::string>& letters) {
  if (letters.empty()) return "";
  return letters[static_cast<size_t>(random.Int(0, static_cast<int>(letters.size()) - 1))];
}

std::string bot_get_not_correct_random_letter(Random& random,
                                              const std::vector<std::string>& hidden,
                                              const std::vector<std::string>& alphabet,
                                              const std::vector<std::string>& used) {
  std::vector<std::string> free;
  for (const std::string& letter : alphabet)
    if (!Contains(hidden, letter) && !Contains(used, letter)) free.push_back(letter);
  return bot_get_correct_random_letter(random, free);
}

void Bot::OnCreate() {
  Player::OnCreate();
  isBot = 1;
  alwaysGuessTrue = 3;
  const int gender = RandomGender(game());
  name = StringUpperPolishCharacters(PickRandomName(game(), gender));
  profile_avatar = PickRandomProfileImage(game(), gender);
  // Hint pieces pay this device's tickets and minus-cash pieces are the human's hazard; a
  // bot never lands on either.
  if (Game_Controller* c = controller()) {
    // The pieces are copied here once, so the controller's `wheel_values` must be filled before
    // the bot is created; later changes to them don't reach the bot.
    for (const Record& piece : c->wheel_values) {
      const CashType t = CashTypeOf(piece);
      if (t != CashType::Wheel_Hint && t != CashType::Wheel_Minus_Cash)
        bot_wheel_values.push_back(piece);
    }
  }
}

// The chances are drawn here and not in OnCreate because create_bot sets the world and bot type
// after the bot has been created.
void Bot::InitSeat() {
  Player::InitSeat();
  LoadTuning();
}

void Bot::LoadTuning() {
  Random& random = game().random;
  const BotChanceRanges world = LoadWorldBotRanges(game(), world_id);
  const BotChanceRanges type = LoadBotTypeRanges(game(), bot_type_id);
  // Each chance is the product of two draws, so either file can lower it: 0.9 from the type and
  // 0.5 from the world give 0.45. A missing file gives 1 and leaves the other's draw as it is.
  chance_get_correct_letter =
      Draw(random, type.correct_letter) * Draw(random, world.correct_letter);
  chance_to_buy_vowels = Draw(random, type.buy_vowels) * Draw(random, world.buy_vowels);
  chance_to_get_correct_vowel =
      Draw(random, type.correct_vowel) * Draw(random, world.correct_vowel);
  bot_guessed_sentence_ratio_array = LoadSolveBands(game(), bot_type_id);
  // The loop needs a reference, as the drawn chances are kept in the bands themselves and hold for
  // every later decision.
  for (SolveChanceBand& b : bot_guessed_sentence_ratio_array) {
    b.chance_to_guess_sentence =
        Draw(random, b.min_chance_to_guess_sentence, b.max_chance_to_guess_sentence);
    b.chance_to_get_correct_sentence =
        Draw(random, b.min_chance_to_get_correct_sentence, b.max_chance_to_get_correct_sentence);
  }
}

void Bot::BeginTurn() {
  action_result = "";
  state = next_state = SeatActionState::TurnStarted;
  boughtVowel = 0;
}

void Bot::StopTurn() {
  // `next_state` must be set as well: a stop that comes during Act returns into TakeStep, which
  // then copies `next_state` into `state` and would otherwise set the bot going again.
  state = next_state = SeatActionState::Stopped;
  ClearTimer(kStepTimer);
}

bool Bot::Decide(double chance) {
  return game().random.Real(0, 1) <= chance;
}

// With 20 letter cells and 5 still hidden the share is 0.75. Having no board counts as fully
// shown, which also avoids a division by zero.
double Bot::GuessedShare() const {
  const SentencePanel* board = sentencePanel.get();
  if (!board || board->slotsWithChar.empty()) return 1;
  const double cells = static_cast<double>(board->slotsWithChar.size());
  return (cells - board->notGuessedCharactersAmount) / cells;
}

// Both ends of a band count, so a share of 0.5 between bands 0 to 0.5 and 0.5 to 1 goes to the
// first. A share in a gap finds no band, and the callers take that as a no.
const SolveChanceBand* Bot::BandFor(double share) const {
  for (const SolveChanceBand& b : bot_guessed_sentence_ratio_array)
    if (b.Holds(share)) return &b;
  return nullptr;
}

bool Bot::DecideBuyVowel(const SentencePanel& board) {
  const Game_Controller* c = controller();
  const int price = c ? c->vowel_price : 0;
  // Money equal to the price is enough. This only decides; the money is not taken here.
  if (currentMoney < price || board.notGuessedVowels.empty()) return false;
  return Decide(chance_to_buy_vowels);
}

bool Bot::DecideSolve(const SentencePanel& board) {
  if (board.notGuessedCharactersAmount <= alwaysGuessTrue) return true;
  const SolveChanceBand* band = BandFor(GuessedShare());
  return band && Decide(band->chance_to_guess_sentence);
}

// Drawn apart from the wish to solve, though from the same band, so a bot may be keen to solve and
// still get it wrong.
bool Bot::DecideSolutionRight(const SentencePanel& board) {
  if (board.notGuessedCharactersAmount <= alwaysGuessTrue) return true;
  const SolveChanceBand* band = BandFor(GuessedShare());
  return band && Decide(band->chance_to_get_correct_sentence);
}

// The draw settles whether a right or a wrong letter is wanted, but when that kind has run out the
// other kind is named instead. The result is "" only when no hidden letter and no unused wrong one
// is left.
std::string Bot::PickLetter(const std::vector<std::string>& hidden,
                            const std::vector<std::string>& alphabet,
                            const std::vector<std::string>& used, double chance_right) {
  Random& random = game().random;
  if (Decide(chance_right)) {
    std::string letter = bot_get_correct_random_letter(random, hidden);
    return letter.empty() ? bot_get_not_correct_random_letter(random, hidden, alphabet, used)
                          : letter;
  }
  std::string letter = bot_get_not_correct_random_letter(random, hidden, alphabet, used);
  return letter.empty() ? bot_get_correct_random_letter(random, hidden) : letter;
}

Record Bot::PickPiece() {
  // A null record stands for no piece; TakeStep avoids this case by passing when the list is
  // empty.
  if (bot_wheel_values.empty()) return nullptr;
  const int i = game().random.Int(0, static_cast<int>(bot_wheel_values.size()) - 1);
  return bot_wheel_values[static_cast<size_t>(i)];
}

void Bot::TakeStep() {
  SentencePanel* board = sentencePanel.get();
  // Cleared first so that a state which decides nothing doesn't keep the previous step's choice.
  action_result = "";
  switch (state) {
    case SeatActionState::TurnStarted:
      next_state = SeatActionState::BuyVowelRequested;
      break;
    case SeatActionState::BuyVowelRequested: {
      const bool buy = board && DecideBuyVowel(*board);
      action_result = buy ? 1 : 0;
      if (buy) {
        boughtVowel = 1;
        next_state = SeatActionState::VowelPicked;
      } else {
        next_state = SeatActionState::SolveRequested;
      }
      break;
    }
    case SeatActionState::VowelPicked:
      if (board)
        action_result = PickLetter(board->notGuessedVowels, return_vowels_array(game()),
                                   board->usedCharacters, chance_to_get_correct_vowel);
      // Applies when the vowel was a hit; after a miss the controller's stop replaces it during
      // Act.
      next_state = SeatActionState::SolveRequested;
      break;
    case SeatActionState::SolveRequested: {
      const bool solve = board && DecideSolve(*board);
      action_result = solve ? 1 : 0;
      // The order matters: solving comes before spinning, and the wheel is used only while a
      // consonant is hidden, since the step after it has to name one.
      if (solve) next_state = SeatActionState::SolutionSubmitted;
      // A wheel without a piece a bot may land on leaves it nothing but the pass.
      else if (board && !board->notGuessedConsonants.empty() && !bot_wheel_values.empty())
        next_state = SeatActionState::WheelStopped;
      else
        next_state = SeatActionState::TurnPassed;
      break;
    }
    case SeatActionState::SolutionSubmitted: {
      const bool right = board && DecideSolutionRight(*board);
      action_result = right ? 1 : 0;
      // The board is marked before Act hands the solution over, so whoever handles the action
      // already finds it solved. `next_state` is not moved on because either outcome ends the
      // turn.
      if (right) board->MarkAllGuessed();
      break;
    }
    case SeatActionState::WheelStopped:
      action_result = PickPiece();
      next_state = SeatActionState::ConsonantPicked;
      break;
    case SeatActionState::ConsonantPicked:
      if (board)
        action_result = PickLetter(board->notGuessedConsonants, return_consonants_array(game()),
                                   board->usedCharacters, chance_get_correct_letter);
      next_state = SeatActionState::TurnPassed;
      break;
    default:
      break;  // TurnPassed and Stopped decide nothing
  }
  // The step's choice stays readable in `action_result` even when the controller refuses it.
  SeatAction action;
  // When the state and result make no action, FromState returns false and the step passes without
  // a call to Act.
  if (SeatAction::FromState(state, action_result, action)) Act(action);
  // The controller may have stopped the bot meanwhile (every end of its turn does).
  state = next_state;
}

// The returned bot has its ids and board but no drawn chances yet; they stay at their defaults
// until InitSeat runs.
Bot* create_bot(Scene& scene, int world, int bot_type, SentencePanel* board) {
  Bot* bot = scene.Create<Bot>();
  bot->world_id = world;
  bot->bot_type_id = bot_type;
  bot->sentencePanel = board;
  return bot;
}

}  // namespace zel
