/*
 * Lets the back key dismiss a visible sign-in overlay.
 */
#include "worldmap/SignInOverlayBack.h"

#include "core/Game.h"
#include "core/services/OnlineClient.h"
#include "core/ui/MenuGates.h"
#include "core/ui/MenuOverlay.h"

namespace zel {

void HideSignInOverlaysByBackKey(Game& game) {
  // Without this test IgnoreNextPopup would run with no sign-in to hide and could swallow an
  // unrelated popup.
  if (!exists_google_play_or_facebook_overlay(game)) return;
  game.online().IgnoreNextPopup(game);
  for (MenuOverlay* o : game.engine.scene().All<MenuOverlay>())
    if (o->overlay_kind() == MenuOverlayKind::Google_Play ||
        o->overlay_kind() == MenuOverlayKind::Facebook)
      o->HideSpinner();
}

}  // namespace zel
