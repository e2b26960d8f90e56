/*
 * Slides the add-game button in from beyond the right edge to the middle of the view, and draws it
 * with a label fitted to its face. A full list swaps its sprite and closes its input through
 * SetFull; a permitted click plays a sound and opens the invite panel.
 */
#include "multiplayer/AddGameButton.h"

#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "multiplayer/InviteFriendsPanel.h"

namespace zel {

double SlideTowards(double x, double final_x) {
  const double left = x - final_x;
  if (left <= 0) return final_x;
  // The step shrinks with the distance inside the last 150: with 75 left it is 50 * 75 / 150 + 0.1
  // = 25.1. Without the extra 0.1 the ever smaller steps would not reach the end.
  const double step = left > AddGameButton::kSlowing
                          ? AddGameButton::slideInSpeed
                          : AddGameButton::slideInSpeed * left / AddGameButton::kSlowing + 0.1;
  return x - step < final_x ? final_x : x - step;
}

void AddGameButton::OnCreate() {
  MenuScreenPart::OnCreate();
  finalPosX = scene().view().w / 2;
  x = 1.5 * scene().view().w;
  SetHitBox(-kWidth / 2, -kHeight / 2, kWidth / 2, kHeight / 2);
}

void AddGameButton::OnStep() {
  // Once the fade-out begins the button stops where it is, even if it has not arrived.
  if (!animatingFadeOut) x = SlideTowards(x, finalPosX);
  MenuScreenPart::OnStep();
}

void AddGameButton::SetFull(bool is_full) {
  full = is_full;
  steeringEnabled = is_full ? 0 : 1;
  // Drops a press already under way, so the button does not stay highlighted after it stops taking
  // input.
  if (is_full) isPressed = false;
}

bool AddGameButton::InputAllowed() {
  return MenuInputOpen() && steeringEnabled == 1;
}

void AddGameButton::OnClick() {
  PlaySound(game(), "ClickSound", 0);
  OpenInvitePanel();
}

void AddGameButton::OpenInvitePanel() {
  InviteFriendsPanel::Open(game());
}

void AddGameButton::OnDraw(Canvas& canvas) {
  if (fadingAlpha <= 0) return;
  const double cy = SceneY();
  const char* look = full ? kFullSprite : kSprite;
  canvas.DrawSprite(look, 0, x, cy, 1, 1, 0, Color::White(), fadingAlpha);
  if (isPressed) {
    canvas.SetAdditive(true);
    canvas.DrawSprite(look, 0, x, cy, 1, 1, 0, Color::White(), 0.25 * fadingAlpha);
    canvas.SetAdditive(false);
  }
  TextStyle text = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  text.alpha = fadingAlpha;
  text.color = Color::Rgb(222, 242, 255);
  const std::string label = GetString(game(), "facebook_add_game_button");
  text.xscale = text.yscale = BestFitSingleLine(game(), label, text.font, kLabelWidth, 1, 0.6);
  canvas.DrawText(text, label, x - kLabelLeft, cy - 4);
}

}  // namespace zel
