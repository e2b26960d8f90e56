/*
 * The two ways out of the nick dialog without a change. Both buttons go through CloseDialog, which
 * lets loading finish, clears the spinner and keyboard and starts the dialog's fade; they differ
 * in when they sound and how they are drawn.
 */
#include "online/Change_Name_CloseButtons.h"

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/LoadingController.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "online/Change_Name.h"
#include "online/Change_Name_Text_Box.h"
#include "online/Google_Play.h"

namespace zel {

Change_Name_CloseButton::Change_Name_CloseButton(Change_Name* dialog) : dialog_(dialog) {}

// A press is still taken during the fade-in, but CloseDialog then refuses it.
bool Change_Name_CloseButton::TakesPress() const {
  const Change_Name* d = dialog_.get();
  return d && !d->Leaving();
}

bool Change_Name_CloseButton::CloseDialog() {
  Change_Name* d = dialog_.get();
  // Once FadeOut has run, FullyShown is false, so a second click cannot finish loading twice.
  if (!d || !d->FullyShown()) return false;
  FinishLoadingIfLoading(game());
  if (auto* gp = Google_Play::Of(game())) gp->HideSpinner();
  if (Change_Name_Text_Box* box = d->text_box()) box->HideKeyboard();
  d->FadeOut();
  return true;
}

void Change_Name_Back_Button::OnCreate() {
  screen_fixed = true;
  depth = Change_Name::kDepth + 2;
  sprite = "spr_dialog_back_arrow";
  SetHitBox(-kTouchSize / 2, -kTouchSize / 2, kTouchSize / 2, kTouchSize / 2);
}

// The sound follows a successful close, while cancel sounds on the press whether or not the dialog
// closes.
void Change_Name_Back_Button::OnClick() {
  if (CloseDialog()) PlaySound(game(), "ClickSound", 0);
}

void Change_Name_Back_Button::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  // y is kept relative to the view's top, so the view's y is added for drawing.
  canvas.DrawSprite(sprite, 0, x, scene().view().y + y, 1, 1, 0, tint, alpha);
}

void Change_Name_Cancel::OnCreate() {
  screen_fixed = true;
  depth = Change_Name::kDepth + 2;
  sprite = "spr_dialog_cancel_button";
  SetHitBox(-Change_Name::kButtonW / 2, -Change_Name::kButtonH / 2, Change_Name::kButtonW / 2,
            Change_Name::kButtonH / 2);
}

void Change_Name_Cancel::OnPress(double px, double py) {
  // The base handler goes first, so that isPressed below tells the outcome of this press.
  Change_Name_CloseButton::OnPress(px, py);
  if (isPressed) PlaySound(game(), "ClickSound", 0);
}

void Change_Name_Cancel::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const double cy = scene().view().y + y;
  canvas.DrawSprite(sprite, 0, x, cy, 1, 1, 0, tint, alpha);
  TextStyle s = TextStyle::Centred(kFontTitle);
  s.color = tint;  // the label takes the button's tint
  s.alpha = alpha;
  const std::string label = GetString(game(), "cancel_button");
  s.xscale = s.yscale = BestFitSingleLine(game(), label, s.font, 145, 1, 1);
  canvas.DrawText(s, label, x, cy);
}

}  // namespace zel
