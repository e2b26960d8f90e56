/*
 * Draws the Polish panel with its two buttons and holds the click handling that the translated
 * panel's buttons share. A click goes through AcceptRateApp or DeclineRateApp, which find the
 * panel by its base class in the button's scene and call Close; from then on
 * RateAppPanelTakesInput refuses further presses while it fades.
 */
#include "worldmap/RateApp_Panel.h"

#include "core/Globals.h"
#include "core/Links.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "worldmap/DesignScale.h"

namespace zel {

namespace {
constexpr double kButtonsAboveBottom = 222;
constexpr double kAcceptX = 465, kDeclineX = 145;

void CloseOwnPanel(GameObject& button) {
  for (RateAppPanelBase* p : button.scene().All<RateAppPanelBase>()) p->Close();
}
}  // namespace

bool RateAppPanelTakesInput(GameObject& button) {
  // A panel still fading in takes presses; Close then turns the fade round.
  for (RateAppPanelBase* p : button.scene().All<RateAppPanelBase>())
    if (p->disapear_animation) return false;
  return true;
}

void AcceptRateApp(GameObject& button) {
  Game& game = button.game();
  // The flag is saved before the link opens, so it is already stored if the player does not come
  // back from the store page.
  game.userPreferences().game_rated = 1;
  SaveUserPreferences(game);
  CloseOwnPanel(button);
  OpenGameLink(game, game.globals.RateUsLink);
  PlaySound(game, "ClickSound", 0);
}

void DeclineRateApp(GameObject& button) {
  CloseOwnPanel(button);
  PlaySound(button.game(), "ClickSound", 0);
}

void RateApp_Panel::CreateButtons() {
  const View& v = scene().view();
  const double k = DesignScale(v.w);
  // The buttons hang from the view's bottom: k = 2 puts them 444 above it.
  const double y = v.h - kButtonsAboveBottom * k;
  accept_ = scene().CreateAt<RateApp_Button>(kAcceptX * k, y);
  decline_ = scene().CreateAt<RateApp_Decline>(kDeclineX * k, y);
}

void RateApp_Panel::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), 0.6 * alpha);
  canvas.DrawSprite("spr_rate_app_top", 0, v.w / 2, v.y, 1, 1, 0, Color::White(), alpha);
  canvas.DrawSprite("spr_rate_app_bottom", 0, v.w / 2, v.y + v.h, 1, 1, 0, Color::White(), alpha);
}

void RateApp_Button::OnCreate() {
  sprite = "spr_rate_app_accept";
  depth = RateAppPanelBase::kDepth + 1;
}

void RateApp_Button::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  // Drawn first, so the button covers the mascot.
  canvas.DrawSprite("spr_rate_app_mascot", 0, v.x + v.w, v.y + v.h, 1, 1, 0, Color::White(), alpha);
  KitButton::OnDraw(canvas);
}

void RateApp_Button::OnClick() {
  AcceptRateApp(*this);
}

void RateApp_Decline::OnCreate() {
  sprite = "spr_rate_app_decline";
  depth = RateAppPanelBase::kDepth + 1;
}

void RateApp_Decline::OnClick() {
  DeclineRateApp(*this);
}

}  // namespace zel
