// The options panel's change-nick and change-portrait entries, by touches, against the
// loopback server.
#include <gtest/gtest.h>

#include <functional>

#include "OnlineFixture.h"
#include "core/UserPreferences.h"
#include "core/ui/MenuGates.h"
#include "online/Change_Name.h"
#include "online/Change_Name_CloseButtons.h"
#include "online/Change_Name_Ok.h"
#include "online/Change_Name_Text_Box.h"
#include "online/ChooseGender_Panel.h"
#include "online/ChooserButtons.h"
#include "platform/services/ScriptedTextEntry.h"
#include "support/Touch.h"
#include "worldmap/OptionsButton.h"
#include "worldmap/OptionsEntries.h"
#include "worldmap/Options_Panel.h"

namespace zel::test {
namespace {

constexpr int kRegister = 0, kLookUp = 1, kProfile = 6;

struct Options {
  explicit Options(const OnlineSetup& setup) : g(setup) {}

  // A player with a profile on a map that takes input, with the options panel open.
  bool Open() {
    UserPreferences& p = g.game().userPreferences();
    p.user_gender = 2;
    p.user_image = 1;
    if (!g.ReachMap()) return false;
    if (g.StepUntil([&] { return MainMenuControllEnable(g.game()) == 1; }, 600) < 0) return false;
    Tap(g.t->Find<OptionsButton>());
    g.Step(35);  // the fade-in
    return panel() && panel()->alpha >= 1;
  }
  void Tap(const Object* o) {
    TapOn(*g.t, o);
    g.Settle();
  }
  Options_Panel* panel() { return g.t->Find<Options_Panel>(); }
  Change_Name* dialog() { return g.t->Find<Change_Name>(); }

  OnlineGame g;
};

// While the entry's dialog is up the panel takes nothing: not its back button, not its other
// entries, not a press outside. Once the dialog has gone the panel works again.
TEST(OptionsDialogs, EachEntryOpensItsDialogAndThePanelWaitsForIt) {
  struct Row {
    const char* name;
    std::function<Object*(TestGame&)> entry;
    std::function<MenuOverlay*(TestGame&)> dialog;
    std::function<bool(TestGame&)> fully_shown;
    std::function<Object*(TestGame&)> closer;  // the dialog's own way out
  };
  const Row rows[] = {
      {"nick", [](TestGame& t) -> Object* { return t.Find<ChangeNameButton>(); },
       [](TestGame& t) -> MenuOverlay* { return t.Find<Change_Name>(); },
       [](TestGame& t) { return t.Find<Change_Name>()->FullyShown(); },
       [](TestGame& t) -> Object* { return t.Find<Change_Name_Cancel>(); }},
      {"portrait", [](TestGame& t) -> Object* { return t.Find<ChangeAvatarButton>(); },
       [](TestGame& t) -> MenuOverlay* { return t.Find<ChooseGender_Panel>(); },
       [](TestGame& t) { return t.Find<ChooseGender_Panel>()->FullyShown(); },
       [](TestGame& t) -> Object* { return t.Find<AcceptProfile_Button>(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Options o(OnlineSetup{.own_nick_dialog = true});
    ASSERT_TRUE(o.Open());
    TestGame& t = *o.g.t;
    Game& g = o.g.game();
    const View& v = g.engine.scene().view();

    o.Tap(row.entry(t));
    ASSERT_NE(row.dialog(t), nullptr);
    ASSERT_GE(o.g.StepUntil([&] { return row.fully_shown(t); }, 120), 0);
    EXPECT_EQ(exists_change_name_or_change_avatar(g), 1);
    o.Tap(t.Find<Options_Back_Button>());
    o.Tap(t.Find<RateAppButton>());
    t.Tap(v.x + 20, v.y + v.h - 20);
    o.g.Step(35);
    EXPECT_EQ(t.CountOf<Change_Name>() + t.CountOf<ChooseGender_Panel>(), 1);
    EXPECT_FALSE(o.panel()->disapear_animation);
    EXPECT_TRUE(t.device().opened_links.empty());

    o.Tap(row.closer(t));
    ASSERT_GE(o.g.StepUntil([&] { return row.dialog(t) == nullptr; }, 120), 0);
    EXPECT_EQ(exists_change_name_or_change_avatar(g), 0);
    o.Tap(t.Find<Options_Back_Button>());
    o.g.Step(35);
    EXPECT_EQ(t.CountOf<Options_Panel>(), 0);
    EXPECT_EQ(t.CountOf<ChangeNameButton>() + t.CountOf<ChangeAvatarButton>(), 0);
  }
}

// A chosen portrait is saved and sent for the known desktop player.
TEST(OptionsDialogs, PortraitChosenFromTheOptionsIsSavedAndSent) {
  Options o(OnlineSetup{.own_nick_dialog = true});
  ASSERT_TRUE(o.Open());
  o.Tap(o.g.t->Find<ChangeAvatarButton>());
  ASSERT_GE(o.g.StepUntil([&] { return o.g.t->Find<ChooseGender_Panel>()->FullyShown(); }, 120), 0);
  for (Change_Gender_Button* b : o.g.game().engine.scene().All<Change_Gender_Button>())
    if (!b->is_active) o.Tap(b);
  o.g.Step(40);
  o.Tap(o.g.t->Find<AcceptProfile_Button>());
  ASSERT_GE(o.g.StepUntil([&] { return o.g.server.CountOf(kPlayer, kProfile) == 1; }, 60), 0);
  EXPECT_EQ(o.g.game().userPreferences().user_gender, 1);
  EXPECT_EQ(o.g.server.RequestsFor(kPlayer, kProfile).at(0).json["gender"], 1);
}

// A phone player the server does not know yet: the entry signs in first. Depending on what
// the look-up finds, the dialog opens once (an account) or sign-in's own dialog takes the
// nick and no second one follows it; a panel closed meanwhile takes its request with it.
TEST(OptionsDialogs, NickEntrySignsInFirstWhenThePlayerIsNotKnownYet) {
  enum class Then { kAccount, kNoAccount, kBackKey };
  for (Then then : {Then::kAccount, Then::kNoAccount, Then::kBackKey}) {
    SCOPED_TRACE(static_cast<int>(then));
    OnlineSetup setup{.os = "android",
                      .desktop_build = false,
                      .server =
                          [then](GameServer& s) {
                            if (then != Then::kNoAccount)
                              s.PutAccount("123", {.name = "OLA", .gender = 2, .avatar = 1});
                          },
                      // The player refuses the sign-in at start-up.
                      .before_boot =
                          [](TestGame& t) {
                            t.scripted().sign_in->answers.push_back(ScriptedSignIn::Answer::Fail());
                          },
                      .own_nick_dialog = true};
    Options o(setup);
    ASSERT_TRUE(o.Open());
    ASSERT_TRUE(o.g.game().globals.playerName.empty());
    o.g.sign_in().answers.push_back(ScriptedSignIn::Answer::Succeed("g-123", "ala"));
    o.Tap(o.g.t->Find<ChangeNameButton>());
    ASSERT_EQ(o.g.sign_in().Waiting(), 1);
    EXPECT_EQ(o.dialog(), nullptr);
    if (then == Then::kBackKey) {
      o.g.t->Back();  // hides the sign-in overlay and closes the panel
      o.g.Step(35);
      ASSERT_EQ(o.panel(), nullptr);
    }
    o.g.sign_in().Deliver();
    o.g.StepUntil(
        [&] { return o.g.server.CountOf(kPlayer, kLookUp) == 1 && o.g.nm()->QueueLength() == 0; },
        60);
    o.g.Step(2);
    if (then == Then::kBackKey) {
      EXPECT_EQ(o.dialog(), nullptr);
      continue;
    }
    ASSERT_NE(o.dialog(), nullptr);
    if (then == Then::kAccount) {
      EXPECT_EQ(o.g.game().globals.playerName, "OLA");
      continue;
    }
    // Sign-in's own dialog: the nick is typed and accepted, and no second dialog follows.
    ASSERT_GE(o.g.StepUntil([&] { return o.dialog()->FullyShown(); }, 60), 0);
    ScriptedTextEntry& keyboard = *o.g.t->scripted().text_entry;
    o.Tap(o.dialog()->text_box());
    keyboard.Type("olaf nowy");
    o.g.Step();
    keyboard.Confirm();
    o.g.Step();
    o.Tap(o.dialog()->ok_button());
    ASSERT_GE(o.g.StepUntil([&] { return o.g.server.CountOf(kPlayer, kRegister) == 1; }, 60), 0);
    EXPECT_GE(o.g.StepUntil([&] { return o.dialog() == nullptr; }, 120), 0);
    o.g.Step(30);
    EXPECT_EQ(o.dialog(), nullptr);
    EXPECT_EQ(o.g.game().globals.playerName, "OLAF NOWY");
  }
}

}  // namespace
}  // namespace zel::test
