/*
 * Walks the player through the agreement pages one at a time and acts on the two buttons below
 * them. A tap on agree reaches AcceptCurrentAgreement, which fades the page out; OnFadedOut then
 * loads the next one and fades it in. On the last page the acceptance is reported and the whole
 * panel closes, while disagree quits the game. The number of accepted pages doubles as the index
 * of the page shown.
 */
#include "ads/ConsentFlow.h"
#include "ads/RODO_InfoPanel.h"
#include "ads/RodoConfiguration.h"
#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"

namespace zel {

namespace {
constexpr double kWrap = 660, kLineGap = 45;
constexpr double kTextY = 70;          // the agreement text's top below the counter
constexpr double kButtonsY = 520;      // the buttons' centre below the counter
constexpr double kButtonsApart = 230;  // each button's centre from the middle
}  // namespace

void RODO_InfoPanel_AgreementPanel::OnCreate() {
  ConsentPart::OnCreate();
  // Has to come before ShowCurrentAgreement, which reads the pages and their count.
  LoadAgreementTexts();
  agreementsAccepted = 0;
  ShowCurrentAgreement();
  CreateConsentButtons();
}

void RODO_InfoPanel_AgreementPanel::LoadAgreementTexts() {
  // The member of the same name hides the free function, so the qualifier is needed to reach it.
  pages = zel::LoadAgreementTexts(game());
  agreementsToAccept = static_cast<int>(pages.size());
}

void RODO_InfoPanel_AgreementPanel::ShowCurrentAgreement() {
  // With 3 pages and 1 accepted, k is 2: the counter reads "2 / 3" and pages[1] is shown. The
  // range check leaves the text empty when there are no pages.
  const int k = agreementsAccepted + 1;
  counter_text = std::to_string(k) + " / " + std::to_string(agreementsToAccept);
  current_text = k <= agreementsToAccept ? pages[k - 1] : std::string();
}

void RODO_InfoPanel_AgreementPanel::CreateConsentButtons() {
  agree_button = scene().CreateAt<RODO_InfoPanel_AgreeButton>(x + kButtonsApart, y + kButtonsY);
  disagree_button =
      scene().CreateAt<RODO_InfoPanel_DisagreeButton>(x - kButtonsApart, y + kButtonsY);
}

void RODO_InfoPanel_AgreementPanel::AcceptCurrentAgreement() {
  // A second tap during the fade-out would otherwise accept a page that was not yet shown.
  if (changing_page || disapearAnimation) return;
  // With 3 pages, counts 0 and 1 move on to another page and count 2 ends the flow.
  if (agreementsAccepted < agreementsToAccept - 1) {
    agreementsAccepted += 1;
    changing_page = true;
    StartFadeOut();
    return;
  }
  OnRodoAccepted(game());
  if (auto* panel = scene().First<RODO_InfoPanel>()) panel->FadeOutAndClose();
}

void RODO_InfoPanel_AgreementPanel::OnFadedOut() {
  // A page turn and the final close both end up here; changing_page tells them apart.
  if (!changing_page) {
    Destroy();
    return;
  }
  // Between two pages: the next one fades in.
  changing_page = false;
  ShowCurrentAgreement();
  apearAnimation = true;
}

void RODO_InfoPanel_AgreementPanel::OnStep() {
  ConsentPart::OnStep();
}

void RODO_InfoPanel_AgreementPanel::OnDraw(Canvas& canvas) {
  const double top = y + scene().view().y;
  TextStyle style = TextStyle::Centred(kFontText);
  style.alpha = alpha;
  style.xscale = style.yscale = 0.75;
  canvas.DrawText(style, counter_text, x, top);
  style.font = kFontSmall;
  style.valign = VAlign::Top;
  style.xscale = style.yscale = 1;
  style.wrap_width = kWrap;
  style.line_spacing = kLineGap;
  canvas.DrawText(style, current_text, x, top + kTextY);
}

void RODO_ConsentButton::OnDraw(Canvas& canvas) {
  ConsentPart::OnDraw(canvas);
  TextStyle style = TextStyle::Centred(kFontText);
  style.color = text_colour_;
  style.alpha = alpha;
  style.xscale = style.yscale = text_scale_;
  canvas.DrawText(style, text_, x, y + scene().view().y - 4);
}

void RODO_InfoPanel_AgreeButton::OnCreate() {
  RODO_ConsentButton::OnCreate();
  // The first sprite is also the one ShowReleased puts back after a press.
  released_ = sprite = "spr_rodo_agree";
  pressed_ = "spr_rodo_agree_pressed";
  text_ = GetString(game(), "RODO_InfoPanel_AgreementButtonText");
  text_scale_ = BestFitSingleLine(game(), text_, kFontText, 340, 1, 0.9);
}

void RODO_InfoPanel_AgreeButton::Agree() {
  PlaySound(game(), "ClickSound", 0);
  if (auto* panel = scene().First<RODO_InfoPanel_AgreementPanel>()) panel->AcceptCurrentAgreement();
}

void RODO_InfoPanel_DisagreeButton::OnCreate() {
  RODO_ConsentButton::OnCreate();
  released_ = sprite = "spr_rodo_disagree";
  pressed_ = "spr_rodo_disagree_pressed";
  text_ = GetString(game(), "RODO_InfoPanel_DisagreementButtonText");
  text_colour_ = Color::Rgb(96, 104, 124);
  text_scale_ = BestFitSingleLine(game(), text_, kFontText, 340, 1, 0.9);
}

void RODO_InfoPanel_DisagreeButton::Disagree() {
  PlaySound(game(), "ClickSound", 0);
  game().device().Quit();
}

}  // namespace zel
