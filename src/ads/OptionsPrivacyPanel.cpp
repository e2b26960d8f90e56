/*
 * Runs the privacy panel of the options and the message that confirms a withdrawn consent. Both
 * share one fade: OnStep moves alpha, reports it through OnAlphaChanged and calls OnFadedOut at
 * zero. The panel's buttons are separate objects, which find the panel in the scene when clicked
 * and are destroyed with it. Withdrawing saves the choice, fades the panel out and opens the
 * confirmation, which in turn asks for the consent again once it has faded.
 */
#include "ads/OptionsPrivacyPanel.h"

#include <algorithm>

#include "ads/ConsentFlow.h"
#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/Links.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"

namespace zel {

namespace {
constexpr double kFadeSpeed = 4, kVeilAlpha = 0.8;
constexpr double kPanelW = 900, kPanelH = 900;
constexpr Color kVeil = Color::Rgb(16, 30, 72);
constexpr const char* kPanelArt = "spr_privacy_panel";
}  // namespace

void PrivacyOverlay::OnCreate() {
  depth = kDepth;
  screen_fixed = true;
  alpha = 0;
  x = scene().view().w / 2;
  y = scene().view().h / 2;
}

void PrivacyOverlay::StartFadeOut() {
  // OnStep looks at the fade-in first, so with this flag still set the fade-out would wait until
  // the panel was fully visible.
  apearAnimation = false;
  disapearAnimation = true;
}

void PrivacyOverlay::OnStep() {
  const double dt = delta_time_sec(game());
  if (apearAnimation) {
    // Capped at 1, since a long frame could overshoot: 0.9 plus 4 times 0.05 would be 1.1.
    alpha = std::min(1.0, alpha + kFadeSpeed * dt);
    OnAlphaChanged();
    if (alpha >= 1) apearAnimation = false;
  } else if (disapearAnimation) {
    alpha = std::max(0.0, alpha - kFadeSpeed * dt);
    OnAlphaChanged();
    if (alpha <= 0) {
      disapearAnimation = false;
      // Comes last because an override may destroy the object or open the next panel.
      OnFadedOut();
    }
  }
}

void PrivacyOverlay::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, kVeil, kVeilAlpha * alpha);
  // y is measured from the top of the view, so the view's offset is added at drawing.
  canvas.DrawSprite(kPanelArt, 0, x, y + v.y, 1, 1, 0, Color::White(), alpha);
}

void OptionsPrivacyPanel::OnCreate() {
  // Must come first: it sets x and y, from which the buttons are placed.
  PrivacyOverlay::OnCreate();
  buttons_[0] = scene().CreateAt<WithholdConsents_Button>(x, y + 20);
  buttons_[1] = scene().CreateAt<PrivacyPolicy_Button>(x, y + 220);
  // With a panel of 900 by 900 this is 380 right of and 380 above the centre, inside the top right
  // corner.
  buttons_[2] =
      scene().CreateAt<CloseOptionPrivacy_Button>(x + kPanelW / 2 - 70, y - kPanelH / 2 + 70);
  // Gives the new buttons the panel's alpha of 0 at once, so they do not appear before the fade-in
  // starts.
  OnAlphaChanged();
}

void OptionsPrivacyPanel::OnAlphaChanged() {
  for (const Handle<Object>& b : buttons_)
    if (Object* o = b.get()) o->alpha = alpha;
}

void OptionsPrivacyPanel::OnDestroy() {
  for (const Handle<Object>& b : buttons_)
    if (Object* o = b.get()) o->Destroy();
}

void OptionsPrivacyPanel::OnDraw(Canvas& canvas) {
  PrivacyOverlay::OnDraw(canvas);
  TextStyle style = TextStyle::Centred(kFontTitle);
  style.alpha = alpha;
  const std::string title = GetString(game(), "RODO_Menu_Privacy_Title");
  // The title is fitted to one line of 620 units, leaving 140 free on either side.
  style.xscale = style.yscale = BestFitSingleLine(game(), title, kFontTitle, kPanelW - 280, 1, 1);
  canvas.DrawText(style, title, x, y + scene().view().y - kPanelH / 2 + 110);
}

void OptionsPrivacyPanel::WithholdConsents() {
  // During the fade-out the buttons still exist, so a second click must not open a second
  // confirmation.
  if (disapearAnimation) return;
  StartFadeOut();
  scene().Create<RODO_WithholdConsents>();
}

void OptionsPrivacyPanel::OpenPrivacyPolicy() {
  // Likewise keeps a repeated click from opening the policy page twice.
  if (disapearAnimation) return;
  StartFadeOut();
  OpenGameLink(game(), globals().Policy);
}

void PrivacyTextButton::OnCreate() {
  depth = PrivacyOverlay::kDepth + 1;
  screen_fixed = true;
  sprite = "spr_privacy_button";
  pressedSprite = "spr_privacy_button_pressed";
  SwitchableSpriteText_Button::OnCreate();
  font = kFontText;
  textWidth = 0.9 * 680;
  textSeparation = 48 + 10;
}

void WithholdConsents_Button::OnCreate() {
  PrivacyTextButton::OnCreate();
  text = GetString(game(), "RODO_Menu_CancelConsent");
}

void WithholdConsents_Button::OnClick() {
  // Done before the panel is looked up, so the withdrawal is saved even when no panel is found or
  // it is already fading.
  OnRodoWithhold(game());
  PlaySound(game(), "ClickSound", 0);
  if (auto* panel = scene().First<OptionsPrivacyPanel>()) panel->WithholdConsents();
}

void PrivacyPolicy_Button::OnCreate() {
  PrivacyTextButton::OnCreate();
  text = GetString(game(), "RODO_Menu_Privacy_Button");
}

void PrivacyPolicy_Button::OnClick() {
  PlaySound(game(), "ClickSound", 0);
  if (auto* panel = scene().First<OptionsPrivacyPanel>()) panel->OpenPrivacyPolicy();
}

void CloseOptionPrivacy_Button::OnCreate() {
  depth = PrivacyOverlay::kDepth + 1;
  screen_fixed = true;
  sprite = "spr_privacy_close";
  pressedSprite = "spr_privacy_close_pressed";
  SwitchableSpriteButton::OnCreate();
}

void CloseOptionPrivacy_Button::OnClick() {
  PlaySound(game(), "ClickSound", 0);
  if (auto* panel = scene().First<OptionsPrivacyPanel>()) panel->StartFadeOut();
}

void RODO_WithholdConsents::OnCreate() {
  PrivacyOverlay::OnCreate();
  // Counted from creation, so the 2 seconds include the quarter second of the fade-in; the
  // fade-out comes on top.
  SetTimer(0, SecondsToFrames(panelLifeTime));
}

void RODO_WithholdConsents::OnTimer(int n) {
  if (n == 0) StartFadeOut();
}

void RODO_WithholdConsents::OnFadedOut() {
  Destroy();
  // RODOAccepted is 0 after a withdrawal, so the consent panel opens again where the language has
  // one.
  TryToShowRODO(game());
}

void RODO_WithholdConsents::OnDraw(Canvas& canvas) {
  PrivacyOverlay::OnDraw(canvas);
  const double cy = y + scene().view().y;
  canvas.DrawSprite("spr_privacy_tick", 0, x, cy - 170, 1, 1, 0, Color::White(), alpha);
  TextStyle style;
  style.font = kFontText;
  style.halign = HAlign::Center;
  style.valign = VAlign::Top;
  style.alpha = alpha;
  // Lines wrap at 810 units, which keeps 45 free at each side of the panel.
  style.wrap_width = 0.9 * kPanelW;
  style.line_spacing = 48 + 15;
  canvas.DrawText(style, GetString(game(), "RODO_CancelConsent_Sucessfully"), x, cy + 60);
}

}  // namespace zel
