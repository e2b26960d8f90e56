#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace zel {

using Record = nlohmann::json;

// What a seat did, as a value. Widgets, bots, the turn timer and network seats make one
// and hand it to Game_Controller::TakeSeatAction, which checks it against the rules and the
// turn before anything changes; only that path writes a seat's `state` and `action_result`.
struct SeatAction {
  enum class Kind {
    ReplayStarted,          // a remote replay began (automatic seats)
    TurnStarted,            // an automatic seat shows itself
    SpinRequested,          // the spin button
    WheelStopped,           // the landed piece record
    ConsonantPicked,        // a consonant the seat names
    BuyVowelRequested,      // the buy-vowel button; a bot's decision (1 buy, 0 not)
    VowelPicked,            // the vowel
    SolveRequested,         // the solve button; a bot's decision (1 solve, 0 not)
    SolutionSubmitted,      // 1 right, 0 wrong
    TurnPassed,             // the pass button, a bot's or a remote seat's pass
    TimedOut,               // the turn timer ran out
    VowelsKeyboardClosed,   // the vowel keyboard after Cancel
    SolvingKeyboardClosed,  // the solving keyboard after Cancel
    LetterReportClosed,     // the letter report left after a hit
    LetterMissed,           // the letter report left after a letter found nowhere
  };

  Kind kind = Kind::TurnPassed;
  Record result = "";  // a letter, 1 / 0, or a wheel piece record

  static SeatAction Of(Kind kind, Record result = "") {
    return SeatAction{kind, std::move(result)};
  }
  // The action a seat state stands for, as bots and online move records carry it; false
  // for a state that is no action (Stopped, unknown numbers).
  static bool FromState(int state, const Record& result, SeatAction& out);

  // The SeatActionState this action leaves in the seat's `state`.
  int State() const;
  // A short name for log lines.
  const char* Name() const;
  // The letter of a consonant, vowel or missed letter; "" when the result is no text.
  std::string Letter() const;
  // The 1 / 0 of a decision or a solution, or -1 when the result is neither.
  int Flag() const;
};

}  // namespace zel
