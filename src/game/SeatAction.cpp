/*
 * Translates between an action's kind and the integer state a seat carries, with one table serving
 * both directions. State and Name search it by kind, which is unique among the rows, while
 * FromState searches by state, where row order decides. Letter and Flag read the result without
 * throwing when it has another type.
 */
#include "game/SeatAction.h"

#include <array>
#include <utility>

#include "game/SeatActionState.h"

namespace zel {

namespace {

struct KindRow {
  SeatAction::Kind kind;
  int state;
  const char* name;
};

// Each kind with the state it writes. LetterMissed and TimedOut share their state with a
// kind of their own (the report of a miss and the pass), so a state maps back to the first.
constexpr std::array<KindRow, 15> kKinds = {{
    {SeatAction::Kind::ReplayStarted, SeatActionState::ReplayStarted, "replay started"},
    {SeatAction::Kind::TurnStarted, SeatActionState::TurnStarted, "turn started"},
    {SeatAction::Kind::SpinRequested, SeatActionState::SpinRequested, "spin"},
    {SeatAction::Kind::WheelStopped, SeatActionState::WheelStopped, "wheel stopped"},
    {SeatAction::Kind::ConsonantPicked, SeatActionState::ConsonantPicked, "consonant"},
    {SeatAction::Kind::BuyVowelRequested, SeatActionState::BuyVowelRequested, "buy vowel"},
    {SeatAction::Kind::VowelPicked, SeatActionState::VowelPicked, "vowel"},
    {SeatAction::Kind::SolveRequested, SeatActionState::SolveRequested, "solve"},
    {SeatAction::Kind::SolutionSubmitted, SeatActionState::SolutionSubmitted, "solution"},
    {SeatAction::Kind::TurnPassed, SeatActionState::TurnPassed, "pass"},
    {SeatAction::Kind::TimedOut, SeatActionState::TurnPassed, "time-out"},
    {SeatAction::Kind::VowelsKeyboardClosed, SeatActionState::VowelsKeyboardClosed,
     "vowel keyboard closed"},
    {SeatAction::Kind::SolvingKeyboardClosed, SeatActionState::SolvingKeyboardClosed,
     "solving keyboard closed"},
    {SeatAction::Kind::LetterReportClosed, SeatActionState::LetterReportClosed,
     "letter report closed"},
    {SeatAction::Kind::LetterMissed, SeatActionState::ConsonantPicked, "missed letter"},
}};

const KindRow& RowOf(SeatAction::Kind kind) {
  for (const KindRow& r : kKinds)
    if (r.kind == kind) return r;
  // A kind without a row would be reported as the last one, LetterMissed, so a new kind needs its
  // own row.
  return kKinds.back();
}

}  // namespace

// For a state found in no row this returns false and leaves out untouched, which ReplayNext turns
// into a pass. The result is copied in unchecked; whether it suits the kind is not decided here.
bool SeatAction::FromState(int state, const Record& result, SeatAction& out) {
  for (const KindRow& r : kKinds) {
    if (r.state != state) continue;
    out = Of(r.kind, result);
    return true;
  }
  return false;
}

int SeatAction::State() const {
  return RowOf(kind).state;
}

const char* SeatAction::Name() const {
  return RowOf(kind).name;
}

std::string SeatAction::Letter() const {
  return result.is_string() ? result.get<std::string>() : "";
}

// Gives -1 for anything that is neither 1 nor 0: the numbers 1 and 1.0 give 1, while 2, true and
// the text "1" give -1, because JSON booleans and strings do not count as numbers.
int SeatAction::Flag() const {
  if (!result.is_number()) return -1;
  const double v = result.get<double>();
  return v == 1 ? 1 : v == 0 ? 0 : -1;
}

}  // namespace zel
