#include <gtest/gtest.h>

#include <fstream>

#include "ads/OptionsPrivacyPanel.h"
#include "ads/RODO_InfoPanel.h"
#include "core/Language.h"
#include "platform/services/ScriptedLocationPartner.h"
#include "support/ScreenProbe.h"
#include "support/Touch.h"
#include "worldmap/MapHarness.h"
#include "worldmap/OptionsButton.h"
#include "worldmap/OptionsEntries.h"
#include "worldmap/Options_Panel.h"

namespace zel::test {

namespace {

// The map of world 1 entered as a player would after start-up, consent asked; returns once
// the map's own covers are gone (the consent panel may still shut the menu).
void EnterAskingConsent(TestGame& t) {
  UserPreferences& p = t.game().userPreferences();
  p.user_gender = 1;
  t.globals().PlayNewWorldAnimation = 0;
  t.game().engine.GotoScene("world_1");
  t.Frame(60);
}

int PartnerStarts(TestGame& t) {
  return t.scripted().location->starts;
}

RODO_InfoPanel_AgreementPanel* Page(TestGame& t) {
  return t.Find<RODO_InfoPanel_AgreementPanel>();
}

// From the map: the options button, then, once the panel is in, its privacy entry.
void OpenPrivacySubPanel(TestGame& t) {
  TapOn(t, t.Find<OptionsButton>());
  t.Frame(35);
  TapOn(t, t.Find<PolicyButton>());
}

// Taps agree and waits for the page change or the panel's end.
void Agree(TestGame& t) {
  TapOn(t, t.Find<RODO_InfoPanel_AgreeButton>());
  t.Frame(40);
}

}  // namespace

TEST(Consent, PolishAsksTwoPagesAndAgreeingStartsThePartnerOnceAndForNextStarts) {
  ScratchDir files;
  auto options = MapOptions("pl", false, true);
  options.files_dir = files.path();
  {
    TestGame t(options);
    EnterAskingConsent(t);
    ASSERT_EQ(t.CountOf<RODO_InfoPanel>(), 1);
    EXPECT_EQ(MainMenuControllEnable(t.game()), 0);
    EXPECT_EQ(OptionsPanelControllEnable(t.game()), 0);
    EXPECT_EQ(PartnerStarts(t), 0);
    // The options button under the panel takes no press.
    TapOn(t, t.Find<OptionsButton>());
    EXPECT_EQ(t.CountOf<Options_Panel>(), 0);

    EXPECT_EQ(Page(t)->counter_text, "1 / 2");
    EXPECT_EQ(Page(t)->current_text, GetString(t.game(), "RODO_InfoPanel_AgreementText_cluify"));
    Agree(t);
    EXPECT_EQ(Page(t)->counter_text, "2 / 2");
    EXPECT_EQ(Page(t)->current_text, GetString(t.game(), "RODO_InfoPanel_AgreementText_google"));
    EXPECT_EQ(t.game().userPreferences().RODOAccepted, 0);
    Agree(t);
    EXPECT_EQ(t.game().userPreferences().RODOAccepted, 1);
    EXPECT_EQ(PartnerStarts(t), 1);
    t.Frame(30);
    EXPECT_EQ(t.CountOf<RODO_InfoPanel>(), 0);
    EXPECT_EQ(t.CountOf<RODO_InfoPanel_AgreeButton>(), 0);
    EXPECT_EQ(t.CountOf<RODO_InfoPanelTextField>(), 0);
    EXPECT_EQ(MainMenuControllEnable(t.game()), 1);
  }
  TestGame t(options);
  // Started during start-up, before any map.
  ASSERT_GE(t.RunUntil([&] { return PartnerStarts(t) > 0; }, 120), 0);
  EXPECT_NE(t.SceneName().rfind("world_", 0), 0u);
  EnterAskingConsent(t);
  EXPECT_EQ(t.CountOf<RODO_InfoPanel>(), 0);
  EXPECT_EQ(PartnerStarts(t), 1);
}

TEST(Consent, DisagreeingQuitsAndSavesNothing) {
  ScratchDir files;
  auto options = MapOptions("pl", false, true);
  options.files_dir = files.path();
  {
    TestGame t(options);
    EnterAskingConsent(t);
    Agree(t);  // the first page is agreed, the second refused
    TapOn(t, t.Find<RODO_InfoPanel_DisagreeButton>());
    EXPECT_EQ(t.device().quit_calls, 1);
    EXPECT_EQ(PartnerStarts(t), 0);
  }
  TestGame t(options);
  EnterAskingConsent(t);
  EXPECT_EQ(t.game().userPreferences().RODOAccepted, 0);
  EXPECT_EQ(t.CountOf<RODO_InfoPanel>(), 1);
}

TEST(Consent, WithoutPartnersNothingIsAskedAndEveryMapEntryStartsThePartner) {
  // Portuguese names no partner; a value other than 0 and 1 asks for nothing either, so it
  // can never open a panel without pages.
  ScratchDir scratch;
  const auto data = scratch.path() / "data";
  std::filesystem::copy(SourceDir() / "data", data, std::filesystem::copy_options::recursive);
  { std::ofstream(data / "rodo_configuration.ini") << "[pl]\ncluify=2\n\n[pt]\ncluify=0\n"; }
  for (const char* language : {"pt", "pl"}) {
    auto options = MapOptions(language, false, true);
    options.data_dir = data;
    TestGame t(options);
    EnterAskingConsent(t);
    EnterAskingConsent(t);
    EXPECT_EQ(t.CountOf<RODO_InfoPanel>(), 0) << language;
    EXPECT_EQ(PartnerStarts(t), 2) << language;
  }
}

TEST(Consent, WithdrawingFromTheOptionsConfirmsThenAsksAgain) {
  auto options = MapOptions("pl", false, true);
  TestGame t(options);
  t.game().userPreferences().RODOAccepted = 1;
  EnterAskingConsent(t);
  ASSERT_EQ(t.CountOf<RODO_InfoPanel>(), 0);
  OpenPrivacySubPanel(t);
  ASSERT_EQ(t.CountOf<OptionsPrivacyPanel>(), 1);
  EXPECT_TRUE(t.device().opened_links.empty());
  t.Frame(20);

  TapOn(t, t.Find<WithholdConsents_Button>());
  EXPECT_EQ(t.game().userPreferences().RODOAccepted, 0);
  LoadUserPreferences(t.game());
  EXPECT_EQ(t.game().userPreferences().RODOAccepted, 0);  // saved
  ASSERT_EQ(t.CountOf<RODO_WithholdConsents>(), 1);
  // The back key leaves the confirmation alone, and the options stay open under it.
  t.Back();
  t.Frame(60);
  EXPECT_EQ(t.CountOf<RODO_WithholdConsents>(), 1);
  EXPECT_EQ(t.CountOf<RODO_InfoPanel>(), 0);
  EXPECT_EQ(t.CountOf<OptionsPrivacyPanel>(), 0);
  ASSERT_EQ(t.CountOf<Options_Panel>(), 1);
  EXPECT_FALSE(t.Find<Options_Panel>()->disapear_animation);
  // 2 s after it came, the confirmation fades out and the consent panel comes back.
  t.Frame(60 + 20);
  EXPECT_EQ(t.CountOf<RODO_WithholdConsents>(), 0);
  EXPECT_EQ(t.CountOf<RODO_InfoPanel>(), 1);
  EXPECT_EQ(Page(t)->counter_text, "1 / 2");
  EXPECT_EQ(t.CountOf<Options_Panel>(), 1);
}

TEST(Consent, TheSubPanelClosesByItsMarkOrTheBackKeyAndAWithdrawalWhileLeavingShowsNothing) {
  TestGame t(MapOptions("pl", false, true));
  t.game().userPreferences().RODOAccepted = 1;
  EnterAskingConsent(t);
  OpenPrivacySubPanel(t);
  t.Frame(20);
  t.Back();
  t.Frame(20);
  EXPECT_EQ(t.CountOf<OptionsPrivacyPanel>(), 0);
  ASSERT_EQ(t.CountOf<Options_Panel>(), 1);

  TapOn(t, t.Find<PolicyButton>());
  t.Frame(20);
  TapOn(t, t.Find<CloseOptionPrivacy_Button>());
  TapOn(t, t.Find<WithholdConsents_Button>());
  EXPECT_EQ(t.game().userPreferences().RODOAccepted, 0);
  t.Frame(20);
  EXPECT_EQ(t.CountOf<RODO_WithholdConsents>(), 0);
  EXPECT_EQ(t.CountOf<OptionsPrivacyPanel>(), 0);

  // The policy button of the sub-panel opens the page and closes the sub-panel.
  TapOn(t, t.Find<PolicyButton>());
  t.Frame(20);
  TapOn(t, t.Find<PrivacyPolicy_Button>());
  t.Frame(20);
  EXPECT_EQ(t.device().opened_links, (std::vector<std::string>{t.globals().Policy}));
  EXPECT_EQ(t.CountOf<OptionsPrivacyPanel>(), 0);
}

TEST(ConsentScreens, ThePageWithItsCounterTextAndButtons) {
  TestGame t(MapOptions("pl", true, true));
  EnterAskingConsent(t);
  ASSERT_EQ(t.CountOf<RODO_InfoPanel>(), 1);
  ASSERT_TRUE(t.Screenshot("consent_page_1"));
  Agree(t);
  ASSERT_TRUE(t.Screenshot("consent_page_2"));
  EXPECT_EQ(t.game().log.CountContaining("missing asset"), 0);
  const View& v = t.game().engine.scene().view();
  auto* page = Page(t);
  // The counter is written in white where the page stands.
  int white = 0;
  for (const Pixel& px :
       PixelsIn(t, page->x - 80, v.y + page->y - 20, page->x + 80, v.y + page->y + 20))
    if (px.r > 230 && px.g > 230 && px.b > 230) ++white;
  EXPECT_GT(white, 20);
  // The agree button is green and right of the disagree button.
  auto* agree = t.Find<RODO_InfoPanel_AgreeButton>();
  auto* disagree = t.Find<RODO_InfoPanel_DisagreeButton>();
  EXPECT_GT(agree->x, disagree->x);
  const Pixel a = PixelAt(t, agree->x + 150, v.y + agree->y);
  EXPECT_GT(a.g, a.r + 40);
  // The explanation text is longer than its window, so it scrolls.
  auto* field = t.Find<RODO_InfoPanelTextField>();
  EXPECT_GT(field->textScrollMaximum, 0);
}

TEST(Consent, TheExplanationFollowsTheFingerCoastsAndStopsAtItsEnds) {
  TestGame t(MapOptions("pl", true, true));
  EnterAskingConsent(t);
  auto* field = t.Find<RODO_InfoPanelTextField>();
  auto* bar = t.Find<RODO_InfoPanel_ScrollBar>();
  ASSERT_GT(field->textScrollMaximum, 0);
  const View& v = t.game().engine.scene().view();
  const double cx = field->x, cy = v.y + field->y;
  t.Press(cx, cy);
  t.Move(cx, cy - 8);
  EXPECT_DOUBLE_EQ(field->textScroll, 8);  // the text follows the finger up
  t.Release(cx, cy - 8);
  // Coasting on: each frame's step a tenth shorter than the one before.
  const double s0 = field->textScroll;
  t.Frame();
  const double s1 = field->textScroll;
  t.Frame();
  const double s2 = field->textScroll;
  EXPECT_GT(s1 - s0, 0);
  EXPECT_NEAR(s2 - s1, 0.9 * (s1 - s0), 1e-6);
  EXPECT_NEAR(
      bar->currentScroll,
      field->textScroll / field->textScrollMaximum * RODO_InfoPanel_ScrollBar::maximumScroll, 1e-6);
  // A long pull up stops at the top.
  t.Press(cx, cy - 100);
  t.Move(cx, cy + 200);
  t.Release(cx, cy + 200);
  t.Frame(30);
  EXPECT_DOUBLE_EQ(field->textScroll, 0);
}

}  // namespace zel::test

namespace zel::test {

TEST(ConsentScreens, ThePrivacySubPanelAndTheWithdrawalConfirmation) {
  TestGame t(MapOptions("pl", true, true));
  t.game().userPreferences().RODOAccepted = 1;
  EnterAskingConsent(t);
  OpenPrivacySubPanel(t);
  t.Frame(20);
  ASSERT_TRUE(t.Screenshot("privacy_sub_panel"));
  const View& v = t.game().engine.scene().view();
  // Each text button's words are white on its blue face.
  for (Object* b :
       std::vector<Object*>{t.Find<WithholdConsents_Button>(), t.Find<PrivacyPolicy_Button>()}) {
    int white = 0;
    for (const Pixel& px : PixelsIn(t, b->x - 200, v.y + b->y - 25, b->x + 200, v.y + b->y + 25))
      if (px.r > 230 && px.g > 230 && px.b > 230) ++white;
    EXPECT_GT(white, 30);
  }
  TapOn(t, t.Find<WithholdConsents_Button>());
  t.Frame(30);
  ASSERT_TRUE(t.Screenshot("withdrawal_confirmation"));
  auto* confirmation = t.Find<RODO_WithholdConsents>();
  ASSERT_NE(confirmation, nullptr);
  // The tick is green above the middle of the panel.
  const Pixel tick = PixelAt(t, confirmation->x, v.y + confirmation->y - 170 - 70);
  EXPECT_GT(tick.g, tick.r + 40);
  EXPECT_EQ(t.game().log.CountContaining("missing asset"), 0);
}

}  // namespace zel::test
