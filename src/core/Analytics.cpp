/*
 * Passes start-up and events on to the platform's analytics service. Each function checks the
 * enable flag itself, so callers need no check of their own.
 */
#include "core/Analytics.h"

#include "core/Game.h"
#include "core/Globals.h"

namespace zel {

void Analytics_Create(Game& game) {
  if (game.globals.AnalyticsEnabled != 1) return;
  // Any system other than "ios", the desktop included, would take the Android id.
  const std::string& id = game.device().Os() == "ios" ? game.globals.AnalyticsTrackingId_iOS
                                                      : game.globals.AnalyticsTrackingId_Android;
  game.platform->analytics->Start(id);
}

void Analytics_SendEvent(Game& game, const std::string& category, const std::string& action) {
  if (game.globals.AnalyticsEnabled != 1) return;
  game.platform->analytics->SendEvent(category, action);
}

void Analytics_SendEvent(Game& game, const std::string& category, const std::string& action,
                         const std::string& label, long long value) {
  if (game.globals.AnalyticsEnabled != 1) return;
  game.platform->analytics->SendEvent(category, action, label, value);
}

}  // namespace zel
