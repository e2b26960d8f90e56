// The invite-friends panel over a world map: choosing friends by taps, the limit of three,
// and the create request it sends to the loopback server.
#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "core/UserPreferences.h"
#include "core/ui/MenuGates.h"
#include "core/ui/ui_GridView.h"
#include "multiplayer/FriendOnGrid.h"
#include "multiplayer/InviteFriendsPanel.h"
#include "online/FriendObject.h"

namespace zel::test {
namespace {

constexpr const char* kRooms = "ZelmoraGameController.php";
constexpr int kCreate = 4;

struct Invite {
  Invite()
      : g({.server =
               [](GameServer& s) {
                 s.Route(kRooms, kCreate, [](GameServer&, const nlohmann::json&, auto&) {
                   return nlohmann::json{{"result", 0}};
                 });
               },
           .draw = true}) {}
  // A player with a profile, on a map that takes input.
  bool ReachMap() {
    g.game().userPreferences().user_gender = 2;
    g.game().userPreferences().user_image = 1;
    return g.ReachMap() &&
           g.StepUntil([&] { return MainMenuControllEnable(g.game()) == 1; }, 600) >= 0;
  }
  bool Open() {
    if (!ReachMap()) return false;
    Globals& gl = g.game().globals;
    gl.facebookId = "900";
    // The friends in the order of the friends answer, the user's own record last.
    for (auto [name, id] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Anna Nowak", "101"},
                                                                    {"Bartek Zieliński", "102"},
                                                                    {"Celina Wójcik", "103"},
                                                                    {"Dawid Lis", "104"},
                                                                    {"Ja Sam", "900"}}) {
      auto* f = g.game().engine.scene().Create<FriendObject>();
      f->name = name;
      f->facebookId = id;
      gl.FriendsList.emplace_back(f);
    }
    gl.FriendsLoaded = 1;
    InviteFriendsPanel::Open(g.game());
    g.Step(40);
    return panel() && !panel()->Fading();
  }
  InviteFriendsPanel* panel() { return g.t->Find<InviteFriendsPanel>(); }
  FriendOnGrid* Row(int i) { return panel()->Rows().at(i); }
  void TapRow(int i) {
    FriendOnGrid* r = Row(i);
    g.t->Tap(r->x - 300, r->y + 50);
    g.Step(10);  // the button's flip
  }
  std::vector<FriendRowState> States() {
    std::vector<FriendRowState> out;
    for (FriendOnGrid* r : panel()->Rows()) out.push_back(r->currentState);
    return out;
  }
  OnlineGame g;
};

using S = FriendRowState;

TEST(InvitePanel, ChoosingUpToThreeFriendsAndTheCreateRequest) {
  Invite f;
  ASSERT_TRUE(f.Open());
  ASSERT_EQ(f.panel()->Rows().size(), 4u) << "the user's own record has no row";
  EXPECT_EQ(MainMenuControllEnable(f.g.game()), 0);
  // The start button refuses presses while nobody is chosen.
  InviteFriendsButton* start = f.g.t->Find<InviteFriendsButton>();
  auto tap_start = [&] {
    f.g.t->Tap(start->x, f.g.game().engine.scene().view().y + start->y);
    f.g.Step();
  };
  tap_start();
  EXPECT_NE(f.panel(), nullptr);
  EXPECT_FALSE(f.panel()->fading_out);

  f.TapRow(0);  // A
  f.TapRow(1);  // B
  f.TapRow(0);  // un-choose A
  f.TapRow(2);  // C
  EXPECT_EQ(f.States(), (std::vector<S>{S::Add, S::Selected, S::Selected, S::Add}));
  f.TapRow(3);  // D: the third choice makes the others inactive
  EXPECT_EQ(f.States(), (std::vector<S>{S::Inactive, S::Selected, S::Selected, S::Selected}));
  EXPECT_STREQ(f.Row(0)->ButtonSprite(), "spr_friend_inactive");
  f.TapRow(0);  // an inactive row does nothing
  EXPECT_EQ(f.panel()->selectedObjects.size(), 3u);
  f.TapRow(3);  // un-choosing one makes all the others choosable again
  EXPECT_EQ(f.States(), (std::vector<S>{S::Add, S::Selected, S::Selected, S::Add}));

  f.g.Step(30);  // the start button's grey look fades
  tap_start();
  f.g.StepUntil([&] { return f.g.server.CountOf(kRooms, kCreate) == 1; }, 30);
  const auto sent = f.g.server.RequestsFor(kRooms, kCreate);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].json["users"], nlohmann::json::parse(R"(["900","102","103"])"));
  EXPECT_TRUE(f.g.game().globals.facebookUsers.empty()) << "the request takes the list along";
  f.g.StepUntil([&] { return f.panel() == nullptr; }, 60);
  EXPECT_EQ(f.g.t->CountOf<FriendOnGrid>(), 0);
  EXPECT_EQ(f.g.t->CountOf<ui_GridView>(), 0);
}

TEST(InvitePanel, BackKeyClosesOnlyOnceFadedIn) {
  Invite f;
  ASSERT_TRUE(f.ReachMap());
  f.g.game().globals.FriendsLoaded = 1;
  InviteFriendsPanel::Open(f.g.game());
  f.g.Step(5);
  f.g.t->Back();  // still fading in
  EXPECT_FALSE(f.panel()->fading_out);
  f.g.Step(40);
  ASSERT_TRUE(f.g.t->Screenshot("invite_panel_empty"));
  f.g.t->Back();
  EXPECT_TRUE(f.panel()->fading_out);
  f.g.StepUntil([&] { return f.panel() == nullptr; }, 60);
  EXPECT_EQ(f.panel(), nullptr);
}

TEST(InvitePanel, OnScreenWithAChosenFriend) {
  Invite f;
  ASSERT_TRUE(f.Open());
  f.TapRow(1);
  f.g.Step(30);
  ASSERT_TRUE(f.g.t->Screenshot("invite_panel"));
  const ScreenImage shot = f.g.t->Grab();
  FriendOnGrid* b = f.Row(1);
  FriendOnGrid* a = f.Row(0);
  // The chosen row's button in its blue, the others in their green.
  const Rgb blue{74, 147, 242}, green{52, 192, 110};
  EXPECT_GT(shot.ShareLike(b->x + 190, b->y + 30, b->x + 240, b->y + 80, blue, 40), 0.2);
  EXPECT_GT(shot.ShareLike(a->x + 190, a->y + 30, a->x + 240, a->y + 80, green, 40), 0.2);
  // The names stand in their dark blue.
  EXPECT_GT(shot.ShareLike(a->x - 290, a->y + 35, a->x - 50, a->y + 75, {32, 70, 154}, 40), 0.05);
  // The even rows' band stays inside the white list area.
  const Rgb band{231, 248, 252};
  const double list_left = a->x - a->row_width / 2;
  EXPECT_GT(shot.ShareLike(list_left + 5, a->y + 5, list_left + 40, a->y + 105, band, 8), 0.8);
  EXPECT_LT(shot.ShareLike(list_left - 40, a->y + 5, list_left - 5, a->y + 105, band, 8), 0.05);
}

}  // namespace
}  // namespace zel::test
