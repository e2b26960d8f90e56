/*
 * Shows the panel for languages other than Polish, with button art chosen by appending
 * LanguageCode to a sprite prefix. OnCreate prepares the texts and their scale before the base
 * creates the buttons. The buttons keep their own pressed state: a click needs a press and a
 * release with no leave between them, and it ends in the same accept and decline functions as the
 * Polish panel's.
 */
#include "worldmap/RateApp_Panel_Translated.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "worldmap/DesignScale.h"
#include "worldmap/RateApp_Panel.h"

namespace zel {

namespace {
constexpr const char* kBackground = "spr_rate_app_background";
constexpr double kText1Y = 250, kText2Y = 310, kTextWidth = 270, kTextMaxScale = 0.9;
}  // namespace

void RateApp_Panel_Translated::OnCreate() {
  const double k = DesignScale(scene().view().w);
  text_1 = GetString(game(), "rateapp_panel_1");
  text_2 = GetString(game(), "rateapp_panel_2");
  // Both texts at one scale: the wider one decides it.
  text_scale =
      std::min(BestFitSingleLine(game(), text_1, kFontTitle, kTextWidth * k, 1, kTextMaxScale),
               BestFitSingleLine(game(), text_2, kFontTitle, kTextWidth * k, 1, kTextMaxScale));
  RateAppPanelBase::OnCreate();
}

void RateApp_Panel_Translated::CreateButtons() {
  const View& v = scene().view();
  const std::string lang = globals().LanguageCode;
  const SpriteInfo* art = game().assets.Sprite("spr_rate_app_button_" + lang);
  const double aw = art ? art->width : 0, ah = art ? art->height : 0;
  accept_ = scene().CreateAt<RateApp_Button_Translated>(v.w, v.h);
  // Decline stands in the middle of the width that the accept art leaves free on the left: a view
  // 1080 wide and art 600 wide give (1080 - 600) / 2 = 240.
  decline_ = scene().CreateAt<RateApp_Decline_Translated>((v.w - aw) / 2, v.h - ah / 2 + 50);
}

void RateApp_Panel_Translated::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  double s = 1;
  if (const SpriteInfo* art = game().assets.Sprite(kBackground)) {
    s = v.w / art->width;
    if (art->height < v.h) s = v.h / art->height;
  }
  canvas.DrawSprite(kBackground, 0, v.w / 2, v.y, s, s, 0, Color::White(), alpha);
  const double k = DesignScale(v.w);
  TextStyle style = TextStyle::Centred(kFontTitle);
  style.alpha = alpha;
  style.xscale = style.yscale = text_scale;
  canvas.DrawText(style, text_1, v.w / 2, v.y + kText1Y * k);
  canvas.DrawText(style, text_2, v.w / 2, v.y + kText2Y * k);
}

void RateAppTranslatedButton::OnCreate() {
  depth = RateAppPanelBase::kDepth + 1;
  // Subclasses must set art_prefix_ in their constructors, before this runs.
  sprite = art_prefix_ + globals().LanguageCode;
  frame = 0;
}

void RateAppTranslatedButton::OnPress(double, double) {
  if (!RateAppPanelTakesInput(*this)) return;
  pressed = true;
  frame = 1;
}

// Cancels the press, so a release after the pointer has left does nothing.
void RateAppTranslatedButton::OnLeave() {
  if (!pressed) return;
  pressed = false;
  frame = 0;
}

void RateAppTranslatedButton::OnRelease(double, double) {
  if (!pressed) return;
  pressed = false;
  frame = 0;
  OnClick();
}

void RateApp_Button_Translated::OnClick() {
  AcceptRateApp(*this);
}

void RateApp_Decline_Translated::OnClick() {
  DeclineRateApp(*this);
}

}  // namespace zel
