/*
 * Draws the two gender tiles and the OK button of the profile chooser and passes their clicks on
 * to the panel. Each button holds a handle to the panel and asks it for its state at a press or
 * click, so without a panel it does nothing. Both kinds start at alpha 0 and draw nothing until
 * that is raised from outside. A tile's click leads to SwitchGender, OK's to AcceptProfile.
 */
#include "online/ChooserButtons.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "online/ChooseGender_Panel.h"

namespace zel {

void Change_Gender_Button::OnCreate() {
  screen_fixed = true;
  depth = ChooseGender_Panel::kDepth + 2;
  alpha = 0;
  SetHitBox(0, 0, kW, kH);
  SetUpLabel();
}

void Change_Gender_Button::SetUpLabel() {
  label_ = GetString(game(), gender_ == 2 ? "avatar_change_woman" : "avatar_change_man");
  // The room for the label is (181 - 13) - (14 + 13) = 141 units.
  const double most = gender_ == 2 ? 0.5 : 1;
  // The tile keeps its own size whatever the layout's scale, so the room on its bar does too.
  label_scale_ = BestFitSingleLine(game(), label_, kFontTitle, kLabelWidth, 1, most);
}

bool Change_Gender_Button::TakesPress() const {
  const ChooseGender_Panel* p = panel_.get();
  return p && !p->Leaving();
}

// Unlike OK, a tile may be used while the panel is still fading in.
bool Change_Gender_Button::InputAllowed() {
  ChooseGender_Panel* p = panel_.get();
  if (!p) return false;
  for (MenuOverlay* o : scene().All<MenuOverlay>())
    if (o->overlay_kind() == MenuOverlayKind::RODO_InfoPanel) return false;
  return true;
}

void Change_Gender_Button::OnClick() {
  ChooseGender_Panel* p = panel_.get();
  // SwitchGender is not told which tile called it, so a click on the active tile would switch away
  // from the gender it stands for.
  if (!p || is_active) return;
  p->SwitchGender();
  PlaySound(game(), "ClickSound", 0);
}

void Change_Gender_Button::OnStep() {
  const double step = kActiveSpeed * delta_time_sec(game());
  // At 2 per second a full change takes half a second.
  active_strength = std::clamp(active_strength + (is_active ? step : -step), 0.0, 1.0);
}

void Change_Gender_Button::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const std::string base = gender_ == 2 ? "spr_gender_woman" : "spr_gender_man";
  const double top = scene().view().y + y;
  double k = 1;
  if (ChooseGender_Panel* p = panel_.get()) k = p->LayoutScale();
  TextStyle s = TextStyle::Centred(kFontTitle, label_scale_);
  // The label's place follows the layout scale though the tile's size does not: at scale 0.5 it
  // lies 32.5 right of and 53.5 below the tile's corner.
  const double lx = x + kLabelX * k, ly = top + kLabelY * k;
  canvas.DrawSprite(base, 0, x, top, 1, 1, 0, tint, alpha);
  // The faint label stays under the active one: at half strength and full alpha the two passes use
  // 0.3 and 0.5.
  s.alpha = 0.3 * alpha;
  canvas.DrawText(s, label_, lx, ly);
  if (active_strength > 0) {
    canvas.DrawSprite(base + "_active", 0, x, top, 1, 1, 0, tint, active_strength * alpha);
    s.alpha = active_strength * alpha;
    canvas.DrawText(s, label_, lx, ly);
  }
}

void AcceptProfile_Button::OnCreate() {
  screen_fixed = true;
  depth = ChooseGender_Panel::kDepth + 2;
  alpha = 0;
  SetHitBox(0, 0, kW, kH);
}

bool AcceptProfile_Button::TakesPress() const {
  const ChooseGender_Panel* p = panel_.get();
  return p && !p->Leaving();
}

bool AcceptProfile_Button::InputAllowed() {
  ChooseGender_Panel* p = panel_.get();
  // TakesPress already holds during the fade-in, but input waits for FullyShown.
  return p && p->FullyShown();
}

void AcceptProfile_Button::OnClick() {
  ChooseGender_Panel* p = panel_.get();
  if (!p || !p->FullyShown()) return;
  PlaySound(game(), "ClickSound", 0);
  p->AcceptProfile();
}

void AcceptProfile_Button::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const double top = scene().view().y + y;
  canvas.DrawSprite(isPressed ? "spr_accept_profile_button_pressed" : "spr_accept_profile_button",
                    0, x, top, 1, 1, 0, Color::White(), alpha);
  TextStyle s = TextStyle::Centred(kFontTitle);
  s.color = Color::Rgb(229, 92, 32);
  s.alpha = alpha;
  const std::string label = GetString(game(), "ok_button");
  s.xscale = s.yscale = BestFitSingleLine(game(), label, s.font, 145, 1, 1);
  canvas.DrawText(s, label, x + kW / 2, top + kH / 2 - 4);
}

}  // namespace zel
