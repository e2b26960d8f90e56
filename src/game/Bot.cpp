#include "game/Bot.h"

#include "core/Language.h"
#include "core/Names.h"
#include "core/Wheels.h"
#include "game/Game_Controller.h"
#include "game/SentencePanel.h"

namespace zel {

void Bot::OnCreate() {
  Player::OnCreate();
  isBot = 1;
  alwaysGuessTrue = 3;
  const int gender = RandomGender(game());
  name = StringUpperPolishCharacters(PickRandomName(game(), gender));
  profile_avatar = PickRandomProfileImage(game(), gender);
  if (Game_Controller* c = controller()) {
    for (const Record& piece : c->wheel_values) {
      const CashType t = CashTypeOf(piece);
      if (t != CashType::Wheel_Hint && t != CashType::Wheel_Minus_Cash)
        bot_wheel_values.push_back(piece);
    }
  }
}

void Bot::InitSeat() {
  Player::InitSeat();
}

void Bot::BeginTurn() {
  action_result = "";
  state = next_state = SeatActionState::TurnStarted;
  boughtVowel = 0;
}

void Bot::StopTurn() {
  state = next_state = SeatActionState::Stopped;
  ClearTimer(kStepTimer);
}

Record Bot::PickPiece() const {
  for (const Record& piece : bot_wheel_values)
    if (CashTypeOf(piece) == CashType::Wheel_Cash) return piece;
  return bot_wheel_values.empty() ? Record(nullptr) : bot_wheel_values.front();
}

void Bot::TakeStep() {
  SentencePanel* board = sentencePanel.get();
  action_result = "";
  switch (state) {
    case SeatActionState::TurnStarted:
      next_state = SeatActionState::BuyVowelRequested;
      break;
    case SeatActionState::BuyVowelRequested:
      action_result = 0;
      next_state = SeatActionState::SolveRequested;
      break;
    case SeatActionState::SolveRequested: {
      const bool solve = board && board->notGuessedCharactersAmount <= alwaysGuessTrue;
      action_result = solve ? 1 : 0;
      if (solve)
        next_state = SeatActionState::SolutionSubmitted;
      else if (board && !board->notGuessedConsonants.empty() && !bot_wheel_values.empty())
        next_state = SeatActionState::WheelStopped;
      else
        next_state = SeatActionState::TurnPassed;
      break;
    }
    case SeatActionState::SolutionSubmitted:
      action_result = 1;
      if (board) board->MarkAllGuessed();
      break;
    case SeatActionState::WheelStopped:
      action_result = PickPiece();
      next_state = SeatActionState::ConsonantPicked;
      break;
    case SeatActionState::ConsonantPicked:
      action_result = board && !board->notGuessedConsonants.empty()
                          ? Record(board->notGuessedConsonants.front())
                          : Record("");
      next_state = SeatActionState::TurnPassed;
      break;
    default:
      break;
  }
  if (Game_Controller* c = controller()) c->ProcessSeatAction();
  state = next_state;
}

Bot* create_bot(Scene& scene, int world, int bot_type, SentencePanel* board) {
  Bot* bot = scene.Create<Bot>();
  bot->world_id = world;
  bot->bot_type_id = bot_type;
  bot->sentencePanel = board;
  return bot;
}

}  // namespace zel
