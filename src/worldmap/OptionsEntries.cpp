#include "worldmap/OptionsEntries.h"

#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/Links.h"
#include "core/Utilities.h"
#include "core/services/ConsentedServices.h"
#include "core/ui/MenuGates.h"
#include "engine/Canvas.h"
#include "worldmap/Options_Panel.h"

namespace zel {

namespace {
void DrawEntryText(Canvas& canvas, Object& entry, const std::string& text, double dy,
                   double fit_scale) {
  TextStyle style;
  style.font = kFontText;
  style.halign = HAlign::Center;
  style.valign = VAlign::Middle;
  style.color = entry.tint;
  style.alpha = entry.alpha;
  style.xscale = style.yscale = fit_scale * entry.yscale;
  canvas.DrawText(style, text, entry.x, entry.y + entry.scene().view().y + dy * entry.yscale);
}

double ArtHeight(Game& game, const std::string& sprite) {
  const SpriteInfo* info = game.assets.Sprite(sprite);
  return info ? info->height : 0;
}
double ArtWidth(Game& game, const std::string& sprite) {
  const SpriteInfo* info = game.assets.Sprite(sprite);
  return info ? info->width : 0;
}
}  // namespace

void OptionsEntry::OnCreate() {
  depth = kDepth;
  screen_fixed = true;
}

bool OptionsPanelLeaving(Game& game) {
  if (!game.engine.HasCurrentScene()) return true;
  const Options_Panel* panel = game.engine.scene().First<Options_Panel>();
  return !panel || panel->disapear_animation;
}

bool OptionsEntry::InputAllowed() {
  return !OptionsPanelLeaving(game()) && OptionsPanelControllEnable(game()) == 1 &&
         exists_change_name_or_change_avatar(game()) == 0;
}

void Options_Back_Button::OnCreate() {
  OptionsEntry::OnCreate();
  sprite = "spr_options_back";
}

bool Options_Back_Button::InputAllowed() {
  return !OptionsPanelLeaving(game()) && exists_change_name_or_change_avatar(game()) == 0;
}

void Options_Back_Button::OnClick() {
  if (alpha >= 1) PlaySound(game(), "ClickSound", 0);
  if (auto* panel = scene().First<Options_Panel>()) panel->Close();
}

void RateAppButton::OnCreate() {
  OptionsEntry::OnCreate();
  sprite = "spr_options_rate";
}

void RateAppButton::OnDraw(Canvas& canvas) {
  OptionsEntry::OnDraw(canvas);
  const std::string text = GetString(game(), "options_rateapp");
  const double fit =
      BestFitSingleLine(game(), text, kFontText, ArtWidth(game(), sprite) - 60, 1, 1);
  DrawEntryText(canvas, *this, text, ArtHeight(game(), sprite) / 2 - 6, fit);
}

void RateAppButton::OnClick() {
  PlaySound(game(), "ClickSound", 0);
  OpenGameLink(game(), globals().RateUsLink);
}

void PolicyButton::OnCreate() {
  OptionsEntry::OnCreate();
  sprite = "spr_options_policy";
}

void PolicyButton::OnDraw(Canvas& canvas) {
  OptionsEntry::OnDraw(canvas);
  const std::string text = GetString(game(), "privacy_politics_button");
  const double fit =
      BestFitSingleLine(game(), text, kFontText, ArtWidth(game(), sprite) - 60, 1, 1);
  DrawEntryText(canvas, *this, text, ArtHeight(game(), sprite) / 2 - 6, fit);
}

void PolicyButton::OnClick() {
  PlaySound(game(), "ClickSound", 0);
  ConsentedServices& consent = game().consented_services();
  if (consent.DoesRODOExistsInLanguage(game()))
    consent.OpenOptionsPrivacyPanel(game());
  else
    OpenGameLink(game(), globals().Policy);
}

}  // namespace zel
