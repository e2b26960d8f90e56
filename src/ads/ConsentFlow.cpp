/*
 * Decides when the consent panel opens and when the location service starts, with RODOAccepted in
 * the user preferences as the lasting state.
 */
#include "ads/ConsentFlow.h"

#include "ads/RODO_InfoPanel.h"
#include "ads/RodoConfiguration.h"
#include "core/Game.h"
#include "core/UserPreferences.h"

namespace zel {

void StartConsentedServices(Game& game) {
  game.platform->location->Start();
}

void TryToShowRODO(Game& game) {
  if (!DoesRODOExistsInLanguage(game)) {
    StartConsentedServices(game);
    return;
  }
  if (game.userPreferences().RODOAccepted == 0 && game.engine.HasCurrentScene())
    game.engine.scene().Create<RODO_InfoPanel>();
}

void OnRodoAccepted(Game& game) {
  UserPreferences& prefs = game.userPreferences();
  // A repeated agreement ends here, so it neither starts the service again nor saves again.
  if (prefs.RODOAccepted != 0) return;
  StartConsentedServices(game);
  prefs.RODOAccepted = 1;
  SaveUserPreferences(game);
}

void OnRodoWithhold(Game& game) {
  UserPreferences& prefs = game.userPreferences();
  if (prefs.RODOAccepted != 1) return;
  // Back at 0, the next TryToShowRODO can open the panel again.
  prefs.RODOAccepted = 0;
  SaveUserPreferences(game);
}

}  // namespace zel
