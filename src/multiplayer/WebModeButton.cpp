/*
 * Starts a web game search in two stages: a click asks for sign-in, and the sign-in's callback
 * hides the mode buttons and starts the search in the menu. The same class draws the button's
 * label and the description below it.
 */
#include "multiplayer/WebModeButton.h"

#include "core/Globals.h"
#include "core/Language.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerLayout.h"
#include "online/Google_Play.h"

namespace zel {

WebModeButton::WebModeButton(double px, double py)
    : MultiplayerModeButton(px, py, "spr_mp_web_button", "spr_mp_icon_web", mp::kOnlineButtonW,
                            mp::kOnlineButtonH) {}

void WebModeButton::ChooseWebMode() {
  // A failed sign-in calls nothing back: the mode buttons stay.
  if (Google_Play* gp = Google_Play::Of(game())) gp->EnsureSignedInFor(this, kStartGameSearchOp);
}

void WebModeButton::RunCallerEvent(int operation) {
  if (operation == kStartGameSearchOp) StartGameSearch();
}

void WebModeButton::StartGameSearch() {
  MultiPlayerMenu* m = menu();
  // Sign-in may finish after the menu has gone or another mode was chosen. HideAll sets
  // animatingHiding on this button too, so a repeated callback cannot start a second search.
  if (!m || animatingHiding) return;
  HideAll();
  m->StartGameSearch();
}

void WebModeButton::DrawTexts(Canvas& canvas, double cx, double cy, double s, double a) {
  const std::string label = GetString(game(), "fast_game_button");
  DrawFitted(canvas, label, cx, cy, FitScale(label, 500, 0.85) * s, a);
  // The description stands under the web and Facebook buttons together.
  const std::string about = GetString(game(), "multiplayer_description");
  DrawFitted(canvas, about, scene().view().w / 2, cy + 100 * globals().scaleUI,
             FitScale(about, 680, 0.84) * s, a);
}

}  // namespace zel
