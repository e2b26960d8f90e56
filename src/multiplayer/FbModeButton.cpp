/*
 * Takes the player from the mode button to the Facebook games list. A tap and a return from a game
 * both go through ChooseFacebookMode, which hands Facebook an operation number; RunCallerEvent
 * opens the list when that number comes back.
 */
#include "multiplayer/FbModeButton.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Language.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerLayout.h"
#include "online/Facebook.h"

namespace zel {

FbModeButton::FbModeButton(double px, double py)
    : MultiplayerModeButton(px, py, "spr_mp_facebook_button", "spr_mp_icon_facebook",
                            mp::kOnlineButtonW, mp::kOnlineButtonH) {}

void FbModeButton::OnCreate() {
  MultiplayerModeButton::OnCreate();
  // Back from a Facebook game the button goes straight on to the games list.
  if (globals().OpenRoomWithFbGames == 1) {
    // Cleared before going on, so a button created later doesn't open the list again from the same
    // request.
    globals().OpenRoomWithFbGames = 0;
    ChooseFacebookMode();
  }
}

void FbModeButton::ChooseFacebookMode() {
  if (Facebook* fb = Facebook::Of(game())) fb->EnsureSignedInFor(this, kOpenFacebookGames);
}

void FbModeButton::RunCallerEvent(int operation) {
  if (operation == kOpenFacebookGames) OpenFacebookGames();
}

void FbModeButton::OpenFacebookGames() {
  MultiPlayerMenu* m = menu();
  // Without a menu the button stays as it is, since hiding it would leave nothing opened in its
  // place.
  if (!m) return;
  m->ShowFacebookGames();
  HideAll();
}

void FbModeButton::DrawTexts(Canvas& canvas, double cx, double cy, double s, double a) {
  const std::string first = GetString(game(), "facebook_button_1");
  const std::string second = GetString(game(), "facebook_button_2");
  // Both lines take the smaller fit and so match in size: fits of 0.88 and 0.7 draw both at 0.7.
  const double fit = std::min(FitScale(first, 280, 0.88), FitScale(second, 280, 0.88)) * s;
  DrawFitted(canvas, first, cx, cy - 23 * s, fit, a);
  DrawFitted(canvas, second, cx, cy + 18 * s, fit, a);
}

}  // namespace zel
