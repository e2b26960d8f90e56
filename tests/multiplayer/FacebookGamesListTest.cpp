// The Facebook games list on one device: its order, its merge with newer lists, the
// add-game limit and a game whose time ran out.
#include "WebGameHarness.h"
#include "multiplayer/AddGameButton.h"
#include "multiplayer/FbGamesGrid.h"
#include "multiplayer/FbModeButton.h"
#include "multiplayer/GameRecord.h"
#include "multiplayer/GamesListOrder.h"
#include "multiplayer/InviteFriendsPanel.h"
#include "multiplayer/TimeOutPopUp.h"
#include "online/Facebook.h"
#include "worldmap/Top_Panel_Tab.h"

namespace zel::test {
namespace {

using json = nlohmann::json;

TEST(GamesListOrderTest, UsersMovesFirstThenEachPartBySelectionOnTimeLeft) {
  struct Case {
    const char* what;
    std::vector<GameOrderKey> keys;
    std::vector<std::size_t> order;
  } cases[] = {
      {"nothing", {}, {}},
      {"ties follow the selection sort: A, B, C with 500, 500, 300 end C, B, A",
       {{true, 500}, {true, 500}, {true, 300}},
       {2, 1, 0}},
      {"the user's moves come first whatever their time",
       {{false, 10}, {true, 900}, {false, 5}, {true, 100}},
       {3, 1, 2, 0}},
      {"friends' moves alone, by time left", {{false, 300}, {false, 100}, {false, 200}}, {1, 2, 0}},
      {"a time below zero sorts first", {{true, 0}, {true, -20}}, {1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(GamesListOrder(c.keys), c.order) << c.what;
}

// A game record as the server lists it: user 0 is this device's player ("5001").
json Game(int room, bool my_move, long long time_left, int my_connected = 1) {
  const int turn = my_move ? 0 : 1;
  return {{"time_left", time_left},
          {"finished", 0},
          {"user_turn", 0},
          {"start", 1},
          {"turn", turn},
          {"winner", -1},
          {"room_id", room},
          {"question", {{"question", "TEFBIE1BIEtPVEE="}, {"hint", "ZDANIE"}}},
          {"users",
           {{{"name", "ADAM"},
             {"gender", 1},
             {"connected", my_connected},
             {"score", 0},
             {"turn", 0},
             {"avatar", 0},
             {"facebook_id", "5001"}},
            {{"name", "BEATA"},
             {"gender", 2},
             {"connected", 1},
             {"score", 0},
             {"turn", 1},
             {"avatar", 1},
             {"facebook_id", "5002"}}}},
          {"moves", json::array()}};
}

std::string List(std::vector<json> games) {
  return json{{"rooms", games}}.dump();
}

// One desktop device on the world map; the games list the server gives is set by the test.
struct ListDevice : WebGame {
  ListDevice() : WebGame(1) {
    t().globals().facebookId = "5001";
    t().game().userPreferences().user_gender = 1;
    t().globals().PlayNewWorldAnimation = 0;
    t().game().engine.GotoScene("world_1");
    Step(2);  // the scene changes at the end of a frame
    EXPECT_GE(Until([&] { return MainMenuControllEnable(t().game()) == 1; }, 600), 0);
  }
  TestGame& t() { return *a; }
  void Serve(const std::string& list) { server.SetFault(kRooms, 5, GameServer::Fault::Body(list)); }
  FbGamesGrid* grid() { return t().Find<FbGamesGrid>(); }
  void Open() {
    TapOn(t(), t().Find<MultiPlayerButton>());
    ASSERT_GE(Until(
                  [&] {
                    return t().Find<MultiPlayerMenu>() &&
                           !t().Find<MultiPlayerMenu>()->sliding_in();
                  },
                  240),
              0);
    Step(30);
    TapOn(t(), t().Find<FbModeButton>());
    ASSERT_GE(
        Until([&] { return grid() && grid()->fbImagesLoaded == 1 && !grid()->sliding_in; }, 600),
        0);
  }
  // The 10 s refresh of the sign-in object, brought forward. The desktop build skips the
  // Facebook login, and the refresh runs only for a signed-in player: the test signs in.
  void Refresh() {
    const int before = server.CountOf(kRooms, 5);
    Facebook::Of(t().game())->is_logged_in = 1;
    Facebook::Of(t().game())->RefreshSoon();
    ASSERT_GE(
        Until([&] { return server.CountOf(kRooms, 5) > before && grid()->fbImagesLoaded; }, 120),
        0);
    Step(2);
  }
  std::vector<int> Rooms() {
    std::vector<int> out;
    for (const auto& h : grid()->gridElements) out.push_back(h.get() ? h.get()->roomId : -1);
    return out;
  }
  FbGamesGridObject* Row(int room) {
    for (const auto& h : grid()->gridElements)
      if (h.get() && h.get()->roomId == room) return h.get();
    return nullptr;
  }
};

TEST(FacebookGamesListTest, ARefreshMergesKeepingRowsPicturesAndScroll) {
  ListDevice d;
  // Friends' moves with long days behind the games under test make the list longer than
  // its panel, so it can stay scrolled.
  auto with_filler = [](std::vector<json> games) {
    for (int i = 0; i < 12; ++i) games.push_back(Game(100 + i, false, 50000 + i));
    return List(games);
  };
  auto head = [&d] {
    std::vector<int> rooms = d.Rooms();
    rooms.resize(std::min<std::size_t>(rooms.size(), 3));
    return rooms;
  };
  d.Serve(with_filler({Game(1, false, 500), Game(2, true, 900), Game(3, true, 100)}));
  d.Open();
  EXPECT_EQ(head(), (std::vector<int>{3, 2, 1}));
  FbGamesGridObject* kept = d.Row(1);
  kept->fbImages[1] = "spr_profile_woman_1";  // a picture matched earlier
  // The list was scrolled 40 up.
  for (const auto& h : d.grid()->gridElements) h.get()->y -= 40;

  d.Serve(with_filler({Game(2, true, 800), Game(1, true, 50, 0), Game(4, false, 300)}));
  d.Refresh();
  EXPECT_EQ(head(), (std::vector<int>{1, 2, 4})) << "3 went, 4 came, 1 is now my move";
  EXPECT_EQ(d.Row(1), kept) << "the row lives on";
  EXPECT_EQ(kept->fbImages[1], "spr_profile_woman_1");
  EXPECT_EQ(kept->timeLeft, 50);
  EXPECT_EQ(kept->timedOutGame, 1);
  EXPECT_EQ(kept->finishedGame, 1);
  EXPECT_NEAR(d.Row(1)->y, d.grid()->panel_top - 40, 1e-9);
  EXPECT_NEAR(d.Row(4)->y - d.Row(2)->y, FbGamesGridObject::kRowHeight + FbGamesGrid::kRowGap,
              1e-9);

  // Timed out stays timed out, even when a later list shows the player connected again.
  d.Serve(List({Game(1, true, 40), Game(2, true, 700)}));
  d.Refresh();
  EXPECT_EQ(d.Row(1)->timedOutGame, 1);
  EXPECT_EQ(d.Rooms(), (std::vector<int>{1, 2}));

  // A list that fails its check reaches no row.
  d.Serve(R"({"rooms": [{"room_id": 9}]})");
  d.Refresh();
  EXPECT_EQ(d.Rooms(), (std::vector<int>{1, 2}));
}

TEST(FacebookGamesListTest, FifteenGamesFillTheListAndFourteenFreeTheAddButton) {
  ListDevice d;
  std::vector<json> games;
  for (int i = 1; i <= 15; ++i) games.push_back(Game(i, i % 2 == 0, 1000 + i));
  d.Serve(List(games));
  d.Open();
  AddGameButton* add = d.t().Find<AddGameButton>();
  ASSERT_NE(add, nullptr);
  EXPECT_TRUE(add->full);
  ASSERT_GE(d.Until([&] { return add->x == add->finalPosX; }, 120), 0);
  // The face between the label and the badge: grey while full, green once it takes presses.
  auto face_like = [&](const char* screen, Rgb colour) {
    if (!d.t().Screenshot(screen)) return 0.0;
    const double cy = add->y + SceneOf(d.t()).view().y;
    return d.t().Grab().ShareLike(add->x + 20, cy - 10, add->x + 90, cy + 10, colour, 45);
  };
  EXPECT_GT(face_like("facebook_games_list_full", {111, 124, 155}), 0.5) << "the full look";
  d.TapOn(d.t(), add);
  d.Step(2);
  EXPECT_EQ(d.t().CountOf<InviteFriendsPanel>(), 0) << "a full list";
  games.pop_back();
  d.Serve(List(games));
  d.Refresh();
  EXPECT_FALSE(add->full);
  EXPECT_EQ(add->steeringEnabled, 1);
  d.Step();
  EXPECT_GT(face_like("facebook_games_list_fourteen", {52, 192, 110}), 0.5) << "the normal look";
  d.TapOn(d.t(), add);
  d.Step(2);
  EXPECT_EQ(d.t().CountOf<InviteFriendsPanel>(), 1);
}

// A finger moves the list with it and throws it on; pulled past its top it stretches and
// springs back; a drag that starts on a row opens nothing; a list that fits does not move.
TEST(FacebookGamesListTest, DraggingScrollsGlidesAndSpringsBack) {
  ListDevice d;
  std::vector<json> games;
  for (int i = 1; i <= 15; ++i) games.push_back(Game(i, true, 1000 + i));
  d.Serve(List(games));
  d.Open();
  FbGamesGrid* grid = d.grid();
  FbGamesGridObject* first = grid->gridElements.front().get();
  const double vy = d.t().game().engine.scene().view().y;
  const double x = first->x + 200, top = grid->panel_top;
  // Each press, move and release is one frame.
  auto drag = [&](double from, double by, int frames) {
    d.t().Press(x, vy + from);
    for (int k = 1; k <= frames; ++k) d.t().Move(x, vy + from + by * k / frames);
    d.t().Release(x, vy + from + by);
  };
  ASSERT_DOUBLE_EQ(first->y, top);

  drag(top + 300, -200, 10);  // 20 px a frame, upwards
  EXPECT_NE(d.t().SceneName(), "Level") << "a drag is no tap";
  const double after_drag = first->y;
  EXPECT_NEAR(after_drag, top - 200, 20.5);
  d.Step(60);
  EXPECT_LT(first->y, after_drag - 60) << "the throw glides on";
  const double rested = first->y;
  d.Step(30);
  EXPECT_DOUBLE_EQ(first->y, rested) << "and comes to rest inside the list";

  drag(top + 100, 500, 25);  // far down, past the top
  EXPECT_GT(first->y, top);
  EXPECT_LT(first->y - top, FbGamesGrid::kStretch) << "past an end the list follows less";
  d.Step(120);
  EXPECT_DOUBLE_EQ(first->y, top) << "it springs back to its top";

  // Two games fit in the panel: the list stays put.
  d.Serve(List({Game(1, true, 10), Game(2, true, 20)}));
  d.Refresh();
  ASSERT_EQ(grid->shortGrid, 1);
  first = grid->gridElements.front().get();
  const double y0 = first->y;
  drag(top + 300, -200, 10);
  d.Step(30);
  EXPECT_DOUBLE_EQ(first->y, y0);
}

TEST(FacebookGamesListTest, ATimedOutGameIsClosedWithItsPopupInsteadOfOpening) {
  ListDevice d;
  d.Serve(List({Game(6, true, 0, 0)}));
  d.Open();
  const RequestRoute close = RouteOf(RequestType::CloseTimedOutGame);
  Facebook::Of(d.t().game())->is_logged_in = 1;
  const int lists = d.server.CountOf(kRooms, 5);
  d.TapOn(d.t(), d.Row(6));
  d.Step(30);
  EXPECT_EQ(d.t().SceneName(), "world_1");
  auto closed = d.server.RequestsFor(close.service, close.code);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].json["room_id"], 6);
  EXPECT_GT(d.server.CountOf(kRooms, 5), lists) << "the list is asked again";
  TimeOutPopUp* popup = d.t().Find<TimeOutPopUp>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(MainMenuControllEnable(d.t().game()), 0);
  d.TapOn(d.t(), d.t().Find<TimeOutOkButton>());
  ASSERT_GE(d.Until([&] { return !d.t().Find<TimeOutPopUp>(); }, 60), 0);
  EXPECT_EQ(MainMenuControllEnable(d.t().game()), 1);
}

// What the list shows: a row of the player's move in warm gold and one of a friend's move
// in blue, each photo in the ring of its seat's colour; a timed-out game's popup with its
// card, its character and its OK button.
TEST(FacebookGamesListTest, RowsAndTheTimeOutPopupShowTheirArt) {
  ListDevice d;
  d.Serve(List({Game(1, true, 3600), Game(2, false, 7200), Game(3, false, 0, 0)}));
  d.Open();
  d.Step(30);
  ASSERT_TRUE(d.t().Screenshot("facebook_games_list"));
  const ScreenImage shot = d.t().Grab();
  const double vy = SceneOf(d.t()).view().y;
  // Between the photos and the texts only the row's face shows.
  auto face = [&](int room, Rgb colour) {
    const FbGamesGridObject* r = d.Row(room);
    return shot.ShareLike(r->x + 420, r->y + vy + 60, r->x + 680, r->y + vy + 100, colour, 50);
  };
  EXPECT_GT(face(1, {255, 176, 46}), 0.5) << "the player's move";
  EXPECT_GT(face(2, {52, 100, 200}), 0.5) << "a friend's move";
  // The rings: seat 0 blue, seat 1 orange, just outside each photo's disc.
  const FbGamesGridObject* r = d.Row(1);
  const Rgb seats[] = {{47, 128, 237}, {255, 138, 0}};
  for (int j = 0; j < 2; ++j) {
    const double cx = r->x + r->firstPhotoX + (r->photoWidth + r->photoGap) * j + r->photoWidth / 2;
    const double cy = r->y + vy + 24 + r->photoWidth / 2;
    const double ring = r->photoWidth / FbGamesGridObject::kRingToPhoto;  // the ring's scale
    EXPECT_GT(shot.ShareLike(cx - 47 * ring, cy - 4, cx - 44 * ring, cy + 4, seats[j], 70), 0.5)
        << j;
  }

  d.TapOn(d.t(), d.Row(3));
  d.Step(30);
  ASSERT_TRUE(d.t().Screenshot("facebook_time_out_popup"));
  const ScreenImage popup_shot = d.t().Grab();
  const TimeOutPopUp* popup = d.t().Find<TimeOutPopUp>();
  ASSERT_NE(popup, nullptr);
  const double px = popup->x, py = popup->y + vy;
  const TimeOutOkButton* ok = d.t().Find<TimeOutOkButton>();
  ASSERT_NE(ok, nullptr);
  EXPECT_GT(popup_shot.ShareLike(ok->x - 85, ok->y + vy - 8, ok->x - 60, ok->y + vy + 8,
                                 {52, 192, 110}, 60),
            0.5)
      << "the OK button's green face";
  EXPECT_GT(popup_shot.ShareLike(px + 130, py + 70, px + 220, py + 120, {40, 75, 170}, 50), 0.5)
      << "the card's blue";
  EXPECT_GE(popup_shot.Colours(px - TimeOutPopUp::kWidth / 2 + 10, py,
                               px - TimeOutPopUp::kWidth / 2 + 120, py + TimeOutPopUp::kHeight / 2),
            8)
      << "a character in the lower-left corner";
}

}  // namespace
}  // namespace zel::test
