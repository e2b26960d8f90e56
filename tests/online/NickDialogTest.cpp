// The nick dialog at first start and from its own buttons, against the loopback server.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "core/Language.h"
#include "core/UserPreferences.h"
#include "engine/TextInk.h"
#include "online/Change_Name.h"
#include "online/Change_Name_CloseButtons.h"
#include "online/Change_Name_Ok.h"
#include "online/Change_Name_Text_Box.h"
#include "online/ChooseGender_Panel.h"
#include "online/ChooserButtons.h"
#include "platform/services/ScriptedTextEntry.h"
#include "worldmap/New_World_Animation.h"

namespace zel::test {
namespace {

// Codes of the requests sent to kPlayer, as the server's log reports them; the tests compare their
// order there.
constexpr int kRegister = 0, kLookUp = 1, kUpload = 5, kProfile = 6;

// A new player on a phone: signs in as "ala", the server has no account for id 123.
OnlineSetup NewPlayer(std::function<void(GameServer&)> server = nullptr, bool draw = false) {
  // The sign-in answer is queued in before_boot because start-up asks for it during Boot().
  // own_nick_dialog hands the online module a null dialog in place of the recording one, so the
  // game's own Change_Name opens.
  return {.os = "android",
          .desktop_build = false,
          .server = std::move(server),
          .before_boot =
              [](TestGame& t) {
                t.scripted().sign_in->answers.push_back(
                    ScriptedSignIn::Answer::Succeed("g-123", "ala"));
              },
          .own_nick_dialog = true,
          .draw = draw};
}

struct NickFlow {
  explicit NickFlow(const OnlineSetup& setup) : g(setup) {}

  // Start-up up to the fully shown dialog.
  bool ReachDialog() {
    // A sign-in answer waits until the test delivers it, so each frame hands over whatever is
    // pending. Without that, start-up would stay at the sign-in and the wait would end with -1
    // after 3000 frames.
    if (g.StepUntil([&] {
          if (g.sign_in().Waiting() > 0) g.sign_in().Deliver();
          return dialog() && dialog()->FullyShown();
        }) < 0)
      return false;
    return true;
  }
  // Looked up afresh on each call, and null once the dialog has left the scene. box() and ok()
  // dereference it unchecked, so call them after ReachDialog() and before the dialog closes.
  Change_Name* dialog() { return g.t->Find<Change_Name>(); }
  Change_Name_Text_Box* box() { return dialog()->text_box(); }
  Change_Name_Ok* ok() { return dialog()->ok_button(); }
  ScriptedTextEntry& keyboard() { return *g.t->scripted().text_entry; }

  void TapObject(Object* o) {
    // An object's y is relative to the view's top, while presses take scene coordinates. Press and
    // Release run outside Step(), so each needs its own Settle() to wait for an exchange it may
    // have started.
    const double y = g.game().engine.scene().view().y + o->y;
    g.t->Press(o->x, y);
    g.Settle();
    g.t->Release(o->x, y);
    g.Settle();
  }
  // Taps the box, types into the keyboard and confirms it.
  void Type(const std::string& text) {
    // The frame between typing and confirming lets the box take over the keyboard's text.
    TapObject(box());
    keyboard().Type(text);
    g.Step();
    keyboard().Confirm();
    g.Step();
  }
  // OK, then frames until the registration is answered.
  void Submit() {
    // Compares with the count from before the tap, so a second Submit() in one test waits for its
    // own request. Both waits end after 30 frames without failing; the caller has to check the
    // outcome.
    const int before = g.server.CountOf(kPlayer, kRegister);
    TapObject(ok());
    g.StepUntil([&] { return g.server.CountOf(kPlayer, kRegister) > before; }, 30);
    g.StepUntil([&] { return g.nm()->QueueLength() == 0; }, 30);
  }

  OnlineGame g;
};

TEST(NickDialog, FirstStartRegistersTheNickUploadsAndThenTheMapAsksForAProfile) {
  NickFlow f(NewPlayer());
  ASSERT_TRUE(f.ReachDialog());
  // The scene stays on Loading while the dialog is up.
  EXPECT_EQ(f.g.t->SceneName(), "Loading");
  // The platform nick of three letters shows in capitals; OK stays off until five stand.
  EXPECT_EQ(f.box()->text, "ALA");
  EXPECT_EQ(f.ok()->isEnabled, 0);
  // A tap on the disabled button must send nothing, even after a few more frames.
  f.TapObject(f.ok());
  f.g.Step(5);
  EXPECT_EQ(f.g.server.CountOf(kPlayer, kRegister), 0);

  // Typed in lower case; seen and sent in capitals, Polish letters too.
  f.TapObject(f.box());
  ASSERT_EQ(f.keyboard().opened_with, std::vector<std::string>{"ALA"});
  f.keyboard().Type("ala żółć");
  f.g.Step();
  EXPECT_EQ(f.box()->text, "ALA ŻÓŁĆ");
  EXPECT_EQ(f.ok()->isEnabled, 1);
  f.keyboard().Confirm();
  f.g.Step();
  f.Submit();

  const auto reg = f.g.server.RequestsFor(kPlayer, kRegister);
  ASSERT_EQ(reg.size(), 1u);
  // The sign-in id "g-123" reaches the server as "123".
  EXPECT_EQ(reg[0].json, nlohmann::json::parse(R"({"google_id":"123","ios":0,"name":"ALA ŻÓŁĆ"})"));
  EXPECT_EQ(f.g.game().globals.playerName, "ALA ŻÓŁĆ");
  // No profile chosen yet: only the progress goes up, after the registration.
  EXPECT_EQ(f.g.server.CountOf(kPlayer, kProfile), 0);
  f.g.StepUntil([&] { return f.g.server.CountOf(kPlayer, kUpload) == 1; }, 30);
  // The whole log is compared, not just the counts, so a request out of order or an extra one
  // fails the test.
  std::vector<int> codes;
  for (const auto& r : f.g.server.Requests()) codes.push_back(r.code);
  EXPECT_EQ(codes, (std::vector<int>{kLookUp, kRegister, kUpload}));
  // The fixture gives client and server the same salt, so a correctly signed upload must verify.
  EXPECT_TRUE(f.g.server.RequestsFor(kPlayer, kUpload)[0].signature_ok);
  EXPECT_GE(f.g.StepUntil([&] { return f.g.t->SceneName() == "Logo"; }, 120), 0);

  // On to the first map: the profile chooser, and its choice goes to the server.
  ChooseGender_Panel* chooser = nullptr;
  // The new-world animation plays over the chooser on the first map, so a shown panel is not
  // enough: the tap has to wait until the animation is gone too.
  ASSERT_GE(f.g.StepUntil(
                [&] {
                  chooser = f.g.t->Find<ChooseGender_Panel>();
                  return chooser && chooser->FullyShown() &&
                         f.g.t->CountOf<New_World_Animation>() == 0;
                },
                1200),
            0);
  AcceptProfile_Button* ok = f.g.t->Find<AcceptProfile_Button>();
  // This button's x and y are its top left corner, so half its size is added to hit the middle.
  // TapObject() presses right at x and y and would hit the corner.
  f.g.t->Tap(ok->x + AcceptProfile_Button::kW / 2,
             f.g.game().engine.scene().view().y + ok->y + AcceptProfile_Button::kH / 2);
  f.g.StepUntil([&] { return f.g.server.CountOf(kPlayer, kProfile) == 1; }, 30);
  codes.clear();
  for (const auto& r : f.g.server.Requests()) codes.push_back(r.code);
  EXPECT_EQ(codes, (std::vector<int>{kLookUp, kRegister, kUpload, kProfile}));
  // Nothing was dragged or switched, so the chooser's starting choice is sent: gender 2 and the
  // middle portrait, 4.
  EXPECT_EQ(f.g.server.RequestsFor(kPlayer, kProfile).at(0).json,
            nlohmann::json::parse(R"({"google_id":"123","ios":0,"avatar":4,"gender":2})"));
  EXPECT_EQ(f.g.server.FindAccount("123")->name, "ALA ŻÓŁĆ");
}

TEST(NickDialog, TextIsCutToFourteenCharactersAlsoInsideTheKeyboard) {
  NickFlow f(NewPlayer());
  ASSERT_TRUE(f.ReachDialog());
  f.TapObject(f.box());
  // Fifteen characters, all two bytes long: cut by characters, not by bytes.
  f.keyboard().Type("ąćęłńóśźżąćęłńó");
  f.g.Step();
  // Fourteen of the fifteen characters stay and the last "ó" is dropped. Fourteen bytes would have
  // left seven letters.
  EXPECT_EQ(f.box()->text, "ĄĆĘŁŃÓŚŹŻĄĆĘŁŃ");
  // The keyboard's own text is cut as well but keeps the case it was typed in.
  EXPECT_EQ(f.keyboard().Text(), "ąćęłńóśźżąćęłń");
  EXPECT_EQ(f.ok()->isEnabled, 1);
  // Type() replaces the text instead of adding to it: four characters now stand, one short of the
  // five that OK needs.
  f.keyboard().Type("abcd");
  f.g.Step();
  EXPECT_EQ(f.ok()->isEnabled, 0);
}

TEST(NickDialog, RefusalsShowTheirTextAndKeepTheDialogOpen) {
  // Account 777 already holds the nick in capitals. Drawing is on because the test counts pixels.
  NickFlow f(NewPlayer([](GameServer& s) { s.PutAccount("777", {.name = "ZAJĘTY"}); }, true));
  ASSERT_TRUE(f.ReachDialog());
  const Color strip_red = Color::Rgb(235, 87, 87);
  const double strip_y = Change_Name::kStripTop + Change_Name::kStripH / 2;
  const double cx = f.dialog()->x;
  f.g.Step();
  // Up to 99 stray pixels of this red are tolerated here; the strip itself has to bring more than
  // 2000.
  EXPECT_LT(f.g.t->CountPixels(cx - 300, strip_y - 20, cx + 300, strip_y + 20, strip_red), 100)
      << "no strip before a refusal";

  struct Case {
    const char* typed;
    int error1, error2;
    const char* text_key;
    const char* screen;
  };
  // error2 marks a nick already taken and error1 a forbidden word. Both rows use the same open
  // dialog, so the second also proves that the first refusal's flag is cleared. "zajęty" meets the
  // stored "ZAJĘTY" because nicks are sent in capitals.
  for (const Case& c : {Case{"zajęty", 0, 1, "nick_change_exist", "nick_dialog_taken"},
                        Case{"xxxowy", 1, 0, "nick_change_bad_word", "nick_dialog_bad_word"}}) {
    SCOPED_TRACE(c.typed);
    f.Type(c.typed);
    f.Submit();
    ASSERT_NE(f.dialog(), nullptr);
    EXPECT_EQ(f.dialog()->error1, c.error1);
    EXPECT_EQ(f.dialog()->error2, c.error2);
    EXPECT_FALSE(GetString(f.g.game(), c.text_key).empty());
    EXPECT_EQ(f.ok()->send_data_to_server, 0) << "OK works again";
    f.g.Step(3);
    ASSERT_TRUE(f.g.t->Screenshot(c.screen));
    // The red strip with its white line of text.
    EXPECT_GT(f.g.t->CountPixels(cx - 300, strip_y - 20, cx + 300, strip_y + 20, strip_red), 2000);
    EXPECT_GT(
        f.g.t->CountPixels(cx - 300, strip_y - 15, cx + 300, strip_y + 15, Color::White(), 10),
        100);
  }
  // A refused nick must not be stored, and start-up must still be waiting.
  EXPECT_TRUE(f.g.game().globals.playerName.empty());
  EXPECT_EQ(f.g.t->SceneName(), "Loading");
  EXPECT_EQ(f.g.game().log.CountContaining("missing asset"), 0);
}

TEST(NickDialog, OkWaitsForItsAnswerAndWorksAgainAfterAnErrorReply) {
  {
    SCOPED_TRACE("a second tap while the registration is on its way");
    // The server holds the registration's reply. Settle() does not wait for held exchanges, so
    // frames go on while the request is still open.
    NickFlow f(
        NewPlayer([](GameServer& s) { s.SetPlayerFault(kRegister, GameServer::Fault::Hang(1)); }));
    ASSERT_TRUE(f.ReachDialog());
    f.Type("kowalski");
    f.TapObject(f.ok());
    f.TapObject(f.ok());
    f.g.Step(5);
    EXPECT_EQ(f.g.server.CountOf(kPlayer, kRegister), 1);
    // The flag stays 1 while the reply is out, and that is what the extra taps run into.
    EXPECT_EQ(f.ok()->send_data_to_server, 1);
    f.g.server.ReleaseHangs();
  }
  // The fault covers one registration, so the first Submit() gets the error and the second reaches
  // the normal reply.
  NickFlow f(NewPlayer([](GameServer& s) {
    s.SetPlayerFault(kRegister, GameServer::Fault::Body(R"({"error":5})", 1));
  }));
  ASSERT_TRUE(f.ReachDialog());
  f.Type("kowalski");
  f.Submit();
  EXPECT_EQ(f.ok()->send_data_to_server, 0) << "an error reply never answers: OK works again";
  EXPECT_EQ(f.g.t->SceneName(), "Loading") << "the dialog still holds start-up";
  f.Submit();
  EXPECT_EQ(f.g.server.CountOf(kPlayer, kRegister), 2);
  EXPECT_EQ(f.g.game().globals.playerName, "KOWALSKI");
}

TEST(NickDialog, CancelAndBackLetStartUpGoOnWithoutANick) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancel" : "back arrow");
    NickFlow f(NewPlayer());
    ASSERT_TRUE(f.ReachDialog());
    // The keyboard is opened first, so that leaving the dialog also has to close it.
    f.TapObject(f.box());
    ASSERT_TRUE(f.keyboard().IsOpen());
    if (cancel)
      f.TapObject(f.dialog()->cancel_button());
    else
      f.TapObject(f.dialog()->back_button());
    EXPECT_FALSE(f.keyboard().IsOpen());
    EXPECT_GE(f.g.StepUntil([&] { return f.g.t->SceneName() == "Logo"; }, 120), 0);
    EXPECT_TRUE(f.g.game().globals.playerName.empty());
    EXPECT_EQ(f.g.server.CountOf(kPlayer, kRegister), 0);
  }
}

TEST(NickDialog, AcceptedWithAProfileSendsProfileThenProgress) {
  NickFlow f(NewPlayer());
  ASSERT_TRUE(f.ReachDialog());
  // Set before OK is tapped: with a profile in the preferences, acceptance sends it ahead of the
  // progress. In the first-start test none is set and the upload follows the registration
  // directly.
  f.g.game().userPreferences().user_gender = 1;
  f.g.game().userPreferences().user_image = 6;
  f.Type("kowalski");
  f.Submit();
  f.g.StepUntil([&] { return f.g.server.CountOf(kPlayer, kUpload) == 1; }, 30);
  std::vector<int> codes;
  for (const auto& r : f.g.server.Requests()) codes.push_back(r.code);
  EXPECT_EQ(codes, (std::vector<int>{kLookUp, kRegister, kProfile, kUpload}));
  EXPECT_EQ(f.g.server.RequestsFor(kPlayer, kProfile)[0].json,
            nlohmann::json::parse(R"({"google_id":"123","ios":0,"avatar":6,"gender":1})"));
}

TEST(NickDialog, LongPolishNickOnScreen) {
  NickFlow f(NewPlayer(nullptr, true));
  ASSERT_TRUE(f.ReachDialog());
  f.TapObject(f.box());
  f.keyboard().Type("grzegorz brzęczyszczykiewicz");
  f.g.Step(2);
  ASSERT_TRUE(f.g.t->Screenshot("nick_dialog_long_polish"));
  // Eight letters, a space and five more letters make fourteen; "Ę" counts as one.
  EXPECT_EQ(f.box()->text, "GRZEGORZ BRZĘC");
  const double by = f.box()->y, bx = f.box()->x;
  const Color ink = Color::Rgb(32, 70, 153);
  // The nick's letters fill the field's middle, not its ends.
  EXPECT_GT(f.g.t->CountPixels(bx - 200, by - 30, bx + 200, by + 30, ink, 30), 300);
  // The OK label in its enabled orange.
  Change_Name_Ok* ok = f.ok();
  EXPECT_GT(f.g.t->CountPixels(ok->x - 70, ok->y - 25, ok->x + 70, ok->y + 25,
                               Color::Rgb(229, 92, 32), 30),
            150);
  EXPECT_EQ(f.g.game().log.CountContaining("missing asset"), 0);

  // The back arrow sits in the panel's corner, clear of the title and inside the panel.
  Change_Name& d = *f.dialog();
  // The arrow's drawn extent is found by difference: one grab with the button, one without, and
  // the box around the pixels that changed inside the panel. Anything else changing there between
  // the two grabs would widen that box.
  const ScreenImage shot = f.g.t->Grab();
  d.back_button()->visible = false;
  // The hidden button leaves the picture only when a new frame is drawn.
  f.g.Step();
  const View& v = f.g.game().engine.scene().view();
  const double top = v.y + d.PanelTop(), left = d.PanelLeft();
  const Box panel{left, top, left + Change_Name::kPanelW, top + Change_Name::kPanelH};
  const std::optional<Box> arrow = shot.ChangedBox(f.g.t->Grab(), panel);
  d.back_button()->visible = true;
  // An empty result means nothing changed, so the arrow was not drawn at all.
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->Inside(panel, 8));
  // Measures the title's inked letters rather than its layout box, then moves them to where the
  // dialog draws the title, so the gap below is the one a player sees.
  const InkBox title = MeasureTextInk(f.g.game().assets, d.TitleStyle(), d.TitleText())
                           .Moved(d.x, top + Change_Name::kTitleBelow);
  ASSERT_FALSE(title.empty);
  EXPECT_GE(title.left - arrow->x2, 14) << "the arrow ends at " << arrow->x2;
}

}  // namespace
}  // namespace zel::test
