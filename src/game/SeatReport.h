#pragma once
#include "core/Globals.h"
#include "engine/Handle.h"

namespace zel {

class Player;

// A widget that reports some time after it opened (the wheel after its slide-out, the
// letter report when it leaves, a keyboard after Cancel) remembers the seat on turn at that
// moment and reports to it only while it still holds the turn. A turn that passed in
// between, or a solved sentence, so silently drops the report. True when it was made.
bool ReportToSeatOnTurn(const Handle<Player>& seat, int state, const Record& action_result);
// The same, leaving the seat's `action_result` as it is.
bool ReportToSeatOnTurn(const Handle<Player>& seat, int state);

}  // namespace zel
