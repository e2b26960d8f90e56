/*
 * Draws the popup's OK button and carries out its press. Confirm reads the kind from the popup,
 * leaves the online game or mode to match, lets start-up go on, and then starts the popup's
 * fade-out. The button does not move its own fade: the popup's OnStep sets it each step, opens the
 * button to presses and finally destroys it.
 */
#include "online/NoNetworkPopUpButton.h"

#include <algorithm>

#include "core/Language.h"
#include "core/LoadingController.h"
#include "engine/Canvas.h"
#include "game/LevelBackButton.h"
#include "online/Facebook.h"
#include "online/Google_Play.h"
#include "online/NoNetworkPopUp.h"
#include "online/PopupExits.h"

namespace zel {

namespace {
constexpr const char* kButtonSprite = "spr_network_popup_button";
}

NoNetworkPopUpButton::NoNetworkPopUpButton(NoNetworkPopUp* popup) : popup_(popup) {}

void NoNetworkPopUpButton::OnCreate() {
  screen_fixed = true;
  depth = NoNetworkPopUp::kDepth + 1;
  // Centred on the button's position: 130 to either side, 50 above and below.
  SetHitBox(-kWidth / 2, -kHeight / 2, kWidth / 2, kHeight / 2);
  // Whatever sign-in was waiting behind its spinner is over.
  if (auto* gp = Google_Play::Of(game())) gp->HideSpinner();
  if (auto* fb = Facebook::Of(game())) fb->HideSpinner();
}

void NoNetworkPopUpButton::Confirm() {
  NoNetworkPopUp* popup = popup_.get();
  // With the popup gone the kind is -1, which matches no exit below, yet start-up is still
  // released.
  const int kind = popup ? popup->textType : -1;
  Scene& s = scene();
  auto leave_game = [&s] {
    if (auto* b = s.First<LevelBackButton>()) b->LeaveGame();
  };
  // Like leave_game, this does nothing in a scene that lacks the object it looks for.
  auto back_to_modes = [&s] {
    if (auto* m = s.First<ReturnsToModeSelection>()) m->BackToModeSelection();
  };
  // leave what the popup says is lost: the online game, or the online mode
  if (kind == static_cast<int>(NetworkPopupKind::Disconnected)) {
    leave_game();
  } else if (kind == static_cast<int>(NetworkPopupKind::NoInternet)) {
    back_to_modes();
  } else if (kind == static_cast<int>(NetworkPopupKind::ServerProblem)) {
    // A server problem can come up in a game or in the menu, so both exits are tried, the first
    // only in the Level scene.
    if (s.name() == "Level") leave_game();
    back_to_modes();
  }
  // start-up goes on without the server
  FinishLoadingIfLoading(game());
  // the popup fades away and takes no more presses
  takes_presses = 0;
  if (popup) popup->FadeOut();
}

void NoNetworkPopUpButton::OnDraw(Canvas& canvas) {
  if (fade <= 0) return;
  const double cx = x, cy = scene().view().y + y;
  const bool art = game().assets.Sprite(kButtonSprite) != nullptr;
  auto face = [&](double a) {
    if (art) {
      canvas.DrawSprite(kButtonSprite, 0, cx, cy, 1, 1, 0, Color::White(), a);
      return;
    }
    // With r = 50 the rectangle spans cx ± 80 and the end discs sit at its two ends, which gives
    // the full width of 260.
    const double r = kHeight / 2;
    const Color green = Color::Rgb(76, 175, 80);
    canvas.FillRect(cx - kWidth / 2 + r, cy - r, cx + kWidth / 2 - r, cy + r, green, a);
    canvas.FillCircle(cx - kWidth / 2 + r, cy, r, green, a);
    canvas.FillCircle(cx + kWidth / 2 - r, cy, r, green, a);
  };
  face(fade);
  if (isPressed) {
    canvas.SetAdditive(true);
    // A second, additive pass at a fifth of the fade brightens the pressed face; the mode must be
    // off again before the label is drawn.
    face(0.2 * fade);
    canvas.SetAdditive(false);
  }
  const std::string label = GetString(game(), "ok_button");
  TextStyle style = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  style.color = Color::White();
  style.alpha = fade;
  style.xscale = style.yscale = BestFitSingleLine(game(), label, style.font, kLabelWidth, 1, 1);
  canvas.DrawText(style, label, cx, cy);
}

}  // namespace zel
