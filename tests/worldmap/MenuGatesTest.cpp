/*
 * Reads the four menu gates together and compares them with what is expected while overlays, room
 * covers and the map's own exit come and go, then checks how touches and the back key behave
 * around them. The first two gates read 1 when open, while the last two read 1 when a blocking
 * kind is present, so a free map gives {1, 1, 0, 0}. Every test enters through EnterWorld, which
 * returns only once the main gate is open.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MapHarness.h"
#include "core/SceneCovers.h"
#include "worldmap/New_World_Animation.h"

namespace zel::test {

namespace {
struct Gates {
  // The rows below fill these by position, so their order must match the one in Read.
  int main_menu, options_panel, change_name_or_avatar, sign_in_overlay;
  bool operator==(const Gates&) const = default;
};
Gates Read(Game& g) {
  return {MainMenuControllEnable(g), OptionsPanelControllEnable(g),
          exists_change_name_or_change_avatar(g), exists_google_play_or_facebook_overlay(g)};
}
// Lets a failed comparison print the four values.
std::ostream& operator<<(std::ostream& os, const Gates& g) {
  return os << "{" << g.main_menu << "," << g.options_panel << "," << g.change_name_or_avatar << ","
            << g.sign_in_overlay << "}";
}
}  // namespace

TEST(MenuGates, EachBlockingKindClosesItsGatesWhileItExists) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 0);
  Game& g = t.game();
  Scene& s = g.engine.scene();
  const Gates open{1, 1, 0, 0};
  ASSERT_EQ(Read(g), open);

  using K = MenuOverlayKind;
  // Returns a maker instead of an object, so that each overlay exists only during its own row and
  // cannot close gates for another.
  auto overlay = [&s](K kind, bool shown = true) {
    return [&s, kind, shown]() -> Object* { return s.Create<TestOverlay>(kind, shown); };
  };
  struct Row {
    const char* what;
    std::function<Object*()> make;
    Gates closed;
  };
  // Rows made with shown false expect open gates: existing is not enough for those kinds. The two
  // privacy rows close the options gate alone and leave the main one at 1.
  const Row rows[] = {
      {"RODO_InfoPanel", overlay(K::RODO_InfoPanel), {0, 0, 0, 0}},
      {"Google_Play overlay shown", overlay(K::Google_Play), {0, 1, 1, 1}},
      {"Google_Play overlay faded out", overlay(K::Google_Play, false), open},
      {"Facebook overlay shown", overlay(K::Facebook), {0, 1, 1, 1}},
      {"NoNetworkPopUp", overlay(K::NoNetworkPopUp), {0, 1, 1, 0}},
      {"Change_Name", overlay(K::Change_Name), {0, 1, 1, 0}},
      {"ChooseGender_Panel", overlay(K::ChooseGender_Panel), {0, 1, 1, 0}},
      {"Options_Panel", overlay(K::Options_Panel), {0, 1, 0, 0}},
      {"LadyFullScreen", overlay(K::LadyFullScreen), {0, 1, 0, 0}},
      {"Server_FullScreenAd ready", overlay(K::Server_FullScreenAd), {0, 1, 0, 0}},
      {"Server_FullScreenAd without images", overlay(K::Server_FullScreenAd, false), open},
      {"RankingPanel", overlay(K::RankingPanel), {0, 1, 0, 0}},
      {"TimeOutPopUp", overlay(K::TimeOutPopUp), {0, 1, 0, 0}},
      {"InviteFriendsPanel", overlay(K::InviteFriendsPanel), {0, 1, 0, 0}},
      {"OptionsPrivacyPanel", overlay(K::OptionsPrivacyPanel), {1, 0, 0, 0}},
      {"RODO_WithholdConsents", overlay(K::RODO_WithholdConsents), {1, 0, 0, 0}},
      {"LeaveRoomAnimation",
       [&s]() -> Object* { return s.Create<LeaveRoomAnimation>(); },
       {0, 1, 0, 0}},
      {"EnterRoomAnimation",
       [&s]() -> Object* { return s.Create<EnterRoomAnimation>(); },
       {0, 1, 0, 0}},
      {"New_World_Animation",
       [&s]() -> Object* { return s.Create<New_World_Animation>(); },
       {0, 1, 0, 0}},
  };
  for (const Row& r : rows) {
    Object* o = r.make();
    // No frame runs between creating, reading and destroying, so the gates must follow at once,
    // and the room covers never get far enough to change the scene.
    EXPECT_EQ(Read(g), r.closed) << r.what << " created";
    o->Destroy();
    EXPECT_EQ(Read(g), open) << r.what << " destroyed";
    t.Frame();
  }

  auto* c = t.Find<World_Room_Controller>();
  // No object is created here; the controller's flag alone must close the main gate.
  c->exit_animation = 1;
  EXPECT_EQ(Read(g), (Gates{0, 1, 0, 0})) << "leaving for the next world";
  c->exit_animation = 0;
  EXPECT_EQ(Read(g), open);
}

TEST(MenuGates, TheMultiplayerMenuTakesTheMapsPressesButNotTheGate) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 5);
  auto* c = t.Find<World_Room_Controller>();
  t.game().engine.scene().Create<TestOverlay>(MenuOverlayKind::MultiPlayerMenu, true);
  // The gate stays open, so it cannot be what stops the drag and the back key below.
  EXPECT_EQ(MainMenuControllEnable(t.game()), 1);
  double drawy = c->drawy;
  const double top = t.game().engine.scene().view().y;
  t.Press(540, top + 1200);
  // A 100-unit drag that would scroll the map if the press reached it.
  t.Move(540, top + 1300);
  EXPECT_EQ(c->drawy, drawy);
  t.Back();
  EXPECT_EQ(t.device().quit_calls, 0);
}

TEST(MenuGates, BackKeyQuitsOnlyWithTheGateOpenAndHidesAVisibleSignInOverlay) {
  TestGame t(MapOptions());
  EnterWorld(t, 1, 0);
  auto* overlay = t.game().engine.scene().Create<TestOverlay>(MenuOverlayKind::Google_Play, true);
  t.Back();
  // TestOverlay only counts the call and goes on reporting itself shown, which keeps the gate
  // closed until it is destroyed; the next back press then quits.
  EXPECT_EQ(overlay->hide_calls, 1);
  EXPECT_EQ(t.device().quit_calls, 0);  // still fading: the gate stays closed on that press
  overlay->Destroy();
  t.Back();
  EXPECT_EQ(t.device().quit_calls, 1);
}

}  // namespace zel::test
