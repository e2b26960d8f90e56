/*
 * Counts finished games in the saved preferences and creates a panel when the count is due. The
 * count is saved before the test, so it holds also when no panel opens. The contest branch comes
 * first and does not look at game_rated, so it counts for players who have rated too.
 */
#include "worldmap/RateAppRhythm.h"

#include "core/Game.h"
#include "core/Globals.h"
#include "core/UserPreferences.h"
#include "worldmap/DravoContest_Panel.h"
#include "worldmap/RateApp_Panel.h"
#include "worldmap/RateApp_Panel_Translated.h"

namespace zel {

bool RateAppPanelDue(const Game& game, int n) {
  const int first = game.globals.RateAppPanel_FirstAppearAfterLevel;
  const int every = game.globals.RateAppPanel_ShowFrequency;
  if (n < first) return false;
  // With first 5 and every 5, n = 5, 10 and 15 are due and 7 is not. A frequency of 0 or less
  // means once, at first, and avoids a division by zero.
  return every > 0 ? (n - first) % every == 0 : n == first;
}

void RequestShowRateAppPanel(Game& game) {
  if (!game.engine.HasCurrentScene()) return;
  Scene& scene = game.engine.scene();
  UserPreferences& prefs = game.userPreferences();
  if (game.globals.DravoContestEnable == 1) {
    const int n = prefs.completedGamesNum + 1;
    prefs.completedGamesNum = n;
    SaveUserPreferences(game);
    if (RateAppPanelDue(game, n)) scene.Create<DravoContest_Panel>();
    return;
  }
  if (prefs.game_rated == 1) return;
  const int n = prefs.completedGamesNum + 1;
  prefs.completedGamesNum = n;
  SaveUserPreferences(game);
  if (!RateAppPanelDue(game, n)) return;
  if (game.globals.LanguageCode == "pl")
    scene.Create<RateApp_Panel>();
  else
    scene.Create<RateApp_Panel_Translated>();
}

bool RateAppPanelOpen(Game& game) {
  if (!game.engine.HasCurrentScene()) return false;
  Scene& scene = game.engine.scene();
  return scene.Exists<RateApp_Panel>() || scene.Exists<RateApp_Panel_Translated>();
}

}  // namespace zel
