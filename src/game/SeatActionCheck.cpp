// The checked entry of Game_Controller: every seat action is weighed against the turn and
// the rules before it is applied. This is where an impossible move is refused, whether a
// stale widget, a faulty bot or a hostile peer sent it.
#include <algorithm>

#include "core/Alphabets.h"
#include "game/GameMode.h"
#include "game/Game_Controller.h"
#include "game/MoveRecord.h"
#include "game/SentencePanel.h"

namespace zel {

namespace {

template <class T>
bool Has(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// A landed piece is on the wheel when a piece of the wheel is the same record, its id
// aside: a piece replayed from the server carries its id as a number, the wheel's own as
// text. A record with a wheel piece's id but other values is not on the wheel.
bool OnWheel(const std::vector<Record>& wheel, const Record& piece) {
  if (!piece.is_object() || !piece.contains("type")) return false;
  const auto id = WholeValue(piece["type"]);
  return id && std::any_of(wheel.begin(), wheel.end(), [&](const Record& w) {
           if (!w.is_object() || !w.contains("type") || WholeValue(w["type"]) != id) return false;
           Record same = w;
           same["type"] = piece["type"];
           return same == piece;
         });
}

}  // namespace

std::string Game_Controller::WhyRefused(const Player& seat, const SeatAction& action) const {
  using Kind = SeatAction::Kind;
  if (game_finished) return "the game is over";
  if (!seat.HoldsTurn()) return "the seat is not on turn";
  const bool automatic = seat.isBot == 1;
  const SentencePanel* board = senetencePanel.get();
  auto used = [&](const std::string& letter) {
    return board && Has(board->usedCharacters, letter);
  };
  auto decision = [&]() -> std::string {
    return automatic && action.Flag() < 0 ? "a decision is 1 or 0" : "";
  };
  switch (action.kind) {
    case Kind::ReplayStarted:
    case Kind::TurnStarted:
    case Kind::TurnPassed:
      return "";
    case Kind::TimedOut:
      return automatic ? "an automatic seat has no turn timer" : "";
    case Kind::SpinRequested:
    case Kind::WheelStopped: {
      if (show_spin_button != 1) return "no spin is left this turn";
      if (consonant_due_) return "a consonant is due first";
      if (action.kind == Kind::SpinRequested) return "";
      if (!OnWheel(wheel_values, action.result)) return "the piece is not on this wheel";
      return "";
    }
    case Kind::ConsonantPicked: {
      const std::string letter = action.Letter();
      if (!consonant_due_) return "no landed piece waits for a consonant";
      if (!Has(return_consonants_array(game()), letter)) return "not a consonant: " + letter;
      if (used(letter)) return "the letter is used: " + letter;
      return "";
    }
    case Kind::BuyVowelRequested:
      if (consonant_due_) return "a consonant is due first";
      if (automatic) {
        if (!decision().empty()) return decision();
        if (action.Flag() == 1 && seat.currentMoney < vowel_price) return "not enough money";
        return "";
      }
      if (active_buy_vowel_button != 1) return "buying a vowel is off";
      if (seat.currentMoney < vowel_price) return "not enough money";
      return "";
    case Kind::VowelPicked: {
      const std::string letter = action.Letter();
      if (consonant_due_) return "a consonant is due first";
      if (!automatic && IsMultiplayer(globals()) && seat.boughtVowel == 1)
        return "one vowel a turn";
      if (seat.currentMoney < vowel_price) return "not enough money";
      if (!Has(return_vowels_array(game()), letter)) return "not a vowel: " + letter;
      if (used(letter)) return "the letter is used: " + letter;
      return "";
    }
    case Kind::SolveRequested:
      if (consonant_due_) return "a consonant is due first";
      return decision();
    case Kind::SolutionSubmitted:
      // A human solves on the solving keyboard; an automatic seat's solution is its move.
      if (!automatic && !solving_) return "the seat is not solving";
      if (action.Flag() < 0) return "a solution is right (1) or wrong (0)";
      return "";
    case Kind::VowelsKeyboardClosed:
    case Kind::SolvingKeyboardClosed:
    case Kind::LetterReportClosed:
      return automatic ? "an automatic seat opens no keyboard" : "";
    case Kind::LetterMissed:
      if (automatic) return "an automatic seat gets no letter report";
      if (action.Letter().empty()) return "no letter";
      return "";
  }
  return "unknown action";
}

bool Game_Controller::TakeSeatAction(Player& seat, const SeatAction& action) {
  const std::string why = WhyRefused(seat, action);
  if (!why.empty()) {
    game().log.Warn("seat " + std::to_string(seat.id_player) + " may not take the action \"" +
                    action.Name() + "\": " + why);
    return false;
  }
  // The hot-seat timer hands the turn on itself; online the time-out is the seat's own pass,
  // so that it is posted like one.
  if (action.kind == SeatAction::Kind::TimedOut && !IsOnline(globals())) {
    StartNextTurn();
    return true;
  }
  seat.state = action.State();
  seat.action_result = action.result;
  seat.ReportAction();
  return true;
}

bool Game_Controller::TakeDeferredSeatAction(const Handle<Player>& seat, const SeatAction& action) {
  Player* p = seat.get();
  if (!p || !p->HoldsTurn() || game_finished) return false;
  return TakeSeatAction(*p, action);
}

}  // namespace zel
