/*
 * Delivers a report to a seat only while it still holds the turn, storing the result before the
 * state so that both stand when ReportAction runs.
 */
#include "game/SeatReport.h"

#include "game/Player.h"

namespace zel {

bool ReportToSeatOnTurn(const Handle<Player>& seat, int state, const Record& action_result) {
  Player* p = seat.get();
  if (!p || !p->HoldsTurn()) return false;
  p->action_result = action_result;
  return ReportToSeatOnTurn(seat, state);
}

bool ReportToSeatOnTurn(const Handle<Player>& seat, int state) {
  Player* p = seat.get();
  if (!p || !p->HoldsTurn()) return false;
  p->state = state;
  p->ReportAction();
  return true;
}

}  // namespace zel
