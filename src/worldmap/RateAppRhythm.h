#pragma once

namespace zel {

class Game;

// Counts a finished game and, at the fifth and every fifth game after it, opens a rate-app
// panel over the game room (the contest panel while the contest runs); once the player has
// accepted a rate panel, games are no longer counted outside the contest.
void RequestShowRateAppPanel(Game& game);
// Whether n finished games call for a panel.
bool RateAppPanelDue(const Game& game, int n);
// Whether a rate-app panel (not the contest panel) is open now.
bool RateAppPanelOpen(Game& game);

}  // namespace zel
