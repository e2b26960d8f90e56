/*
 * Gives the options panel's entries their shared depth, input gate and label drawing, and each
 * entry its art and click. OptionsPanelLeaving looks up the panel in the scene, and InputAllowed
 * builds on it, so a closing panel's entries go dead at once. Clicks pass on to the panel, the
 * online client, the consent service or a link.
 */
#include "worldmap/OptionsEntries.h"

#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/Links.h"
#include "core/Utilities.h"
#include "core/services/ConsentedServices.h"
#include "core/services/OnlineClient.h"
#include "core/ui/MenuGates.h"
#include "engine/Canvas.h"
#include "worldmap/Options_Panel.h"

namespace zel {

namespace {
// The entries' texts keep this far from either end of their art.
constexpr double kLabelMargin = 30;
}  // namespace

void OptionsEntry::OnCreate() {
  depth = kDepth;
  screen_fixed = true;
}

bool OptionsPanelLeaving(Game& game) {
  // No scene and no panel both count as leaving, so an entry without its panel takes no press.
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

// Does not ask OptionsPanelControllEnable, which Options_Panel::Close checks itself.
bool Options_Back_Button::InputAllowed() {
  return !OptionsPanelLeaving(game()) && exists_change_name_or_change_avatar(game()) == 0;
}

void Options_Back_Button::OnClick() {
  if (alpha >= 1) PlaySound(game(), "ClickSound", 0);
  if (auto* panel = scene().First<Options_Panel>()) panel->Close();
}

void OptionsTextEntry::OnDraw(Canvas& canvas) {
  OptionsEntry::OnDraw(canvas);
  const SpriteInfo* art = game().assets.Sprite(sprite);
  // Without art there is no width to fit the label to, so none is drawn.
  if (!art) return;
  const std::string text = GetString(game(), LabelKey());
  TextStyle style = TextStyle::Centred(kFontText);
  style.color = LabelTakesTint() ? tint : Color::White();
  style.alpha = alpha;
  // Art 800 wide leaves 800 - 60 = 740 for the text. The fit is found at full size and then takes
  // the entry's yscale, so the label shrinks with its art.
  style.xscale = style.yscale =
      BestFitSingleLine(game(), text, kFontText, art->width - 2 * kLabelMargin, 1, 1) * yscale;
  canvas.DrawText(style, text, x, y + scene().view().y + (art->height / 2 - 6) * yscale);
}

void RateAppButton::OnCreate() {
  OptionsEntry::OnCreate();
  sprite = "spr_options_rate";
}

void RateAppButton::OnClick() {
  PlaySound(game(), "ClickSound", 0);
  OpenGameLink(game(), globals().RateUsLink);
}

void ChangeNameButton::OnCreate() {
  OptionsEntry::OnCreate();
  sprite = "spr_options_nick";
}

void ChangeNameButton::OnClick() {
  PlaySound(game(), "ClickSound", 0);
  game().online().RequestNickChange(game(), *this);
}

void ChangeAvatarButton::OnCreate() {
  OptionsEntry::OnCreate();
  sprite = "spr_options_avatar";
}

void ChangeAvatarButton::OnClick() {
  // An open chooser makes a second click end here, before the sound.
  if (ProfileChooserOpen(game())) return;
  PlaySound(game(), "ClickSound", 0);
  game().online().OpenProfileChooser(game());
}

void PolicyButton::OnCreate() {
  OptionsEntry::OnCreate();
  sprite = "spr_options_policy";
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
