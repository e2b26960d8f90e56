// The web-mode search on one device, with the other players scripted on the server.
#include "WebGameHarness.h"
#include "multiplayer/WebModeCancelButton.h"
#include "multiplayer/WebModePlayer.h"
#include "worldmap/OptionsButton.h"
#include "worldmap/Options_Panel.h"

namespace zel::test {
namespace {

using json = nlohmann::json;

std::vector<WebModePlayer*> WebSeats(TestGame& t) {
  std::vector<WebModePlayer*> out;
  if (MultiPlayerMenu* m = Menu(t))
    for (const auto& h : m->webPlayers) out.push_back(h.get());
  return out;
}

void TapCancel(WebGame& w) {
  WebModeCancelButton* cancel = w.a->Find<WebModeCancelButton>();
  ASSERT_NE(cancel, nullptr);
  ASSERT_GE(w.Until([&] { return cancel->steeringEnabled == 1; }, 120), 0);
  w.TapOn(*w.a, cancel);
}

TEST(WebSearch, AloneInTheRoomTheOwnSeatShowsAndTheRoomIsPolledEveryTwoSeconds) {
  WebGame w(1, [](GameServer& s) { s.SetRoomRules({.capacity = 4}); });
  w.SearchByTouch(*w.a);
  ASSERT_GE(w.Until([&] { return WebSeats(*w.a).size() == 4; }, 120), 0);
  const auto seats = WebSeats(*w.a);
  EXPECT_EQ(seats[0]->isUser, 1);
  EXPECT_EQ(seats[0]->playerName, "ADAM");
  EXPECT_EQ(seats[0]->nameLabelAlpha, 1);
  w.Step(60);
  for (int i = 1; i < 4; ++i) {
    EXPECT_TRUE(seats[i]->animatingSearching) << i;
    EXPECT_EQ(seats[i]->ready, 0) << i;
  }
  const int polls = w.server.CountOf(kRooms, 2);
  w.Step(6 * 60);
  EXPECT_EQ(w.server.CountOf(kRooms, 2) - polls, 3);
  EXPECT_EQ(w.a->SceneName(), "world_1");

  // A second player joins: the seat stops rolling on that player about a second later.
  JoinRoom(w.server, "777", "olga");
  ASSERT_GE(w.Until([&] { return seats[1]->ready == 1; }, 3 * 60), 0);
  EXPECT_EQ(seats[1]->playerName, "OLGA");
  ASSERT_GE(w.Until([&] { return seats[1]->NameShown(); }, 5 * 60), 0);
  EXPECT_TRUE(seats[2]->animatingSearching);
  EXPECT_EQ(w.a->SceneName(), "world_1");
}

TEST(WebSearch, AStartReplyWithTwoPlayersOpensTheGameRoomOnceTheNameShows) {
  WebGame w(1);
  w.SearchByTouch(*w.a);
  ASSERT_GE(w.Until([&] { return WebSeats(*w.a).size() == 4; }, 120), 0);
  JoinRoom(w.server, "777", "OLGA");
  WebModePlayer* olga = WebSeats(*w.a)[1];
  ASSERT_GE(w.Until([&] { return olga->ready == 1; }, 3 * 60), 0);
  ASSERT_GE(w.Until([&] { return olga->NameShown(); }, 5 * 60), 0);
  EXPECT_EQ(w.a->SceneName(), "world_1");
  // The wait, the cover, then the room.
  const int frames = w.Until([&] { return w.a->SceneName() == "Level"; }, 3 * 60);
  EXPECT_NEAR(frames, 0.9 * 60, 3);
  const Globals& g = w.a->globals();
  ASSERT_EQ(g.players.size(), 2u);
  EXPECT_EQ(g.players[1]["name"], "OLGA");
  EXPECT_EQ(g.webModeSentence, "ALA MA KOTA");
  EXPECT_EQ(g.webModeHint, "ZDANIE");
  EXPECT_EQ(g.currentBotType, -1);
  EXPECT_EQ(w.server.CountOf(kRooms, 3), 0);
}

TEST(WebSearch, CancelLeavesTheRoomOnceAndPollsNoMore) {
  WebGame w(1, [](GameServer& s) { s.SetRoomRules({.capacity = 4}); });
  w.SearchByTouch(*w.a);
  ASSERT_GE(w.Until([&] { return WebSeats(*w.a).size() == 4; }, 120), 0);
  // A poll is on its way when the player cancels.
  w.server.SetFault(kRooms, 2, GameServer::Fault::Delay(std::chrono::milliseconds(300), 1));
  ASSERT_GE(w.Until([&] { return w.server.Holding() == 1; }, 3 * 60), 0);
  TapCancel(w);
  // Its answer comes in before the request could time out and go again.
  while (w.server.Holding() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  w.Step(120);
  const int polls = w.server.CountOf(kRooms, 2);
  w.Step(5 * 60);
  EXPECT_EQ(w.server.CountOf(kRooms, 2), polls);
  ASSERT_EQ(w.server.CountOf(kRooms, 3), 1);
  EXPECT_EQ(w.server.RequestsFor(kRooms, 3)[0].json["room_id"], w.a->globals().roomIdInternet);
  EXPECT_EQ(w.a->CountOf<WebModePlayer>(), 0);
  EXPECT_EQ(w.a->CountOf<MultiplayerModeButton>(), 3);
}

TEST(WebSearch, TheOptionsButtonTakesNoPressWhileASearchRuns) {
  WebGame w(1, [](GameServer& s) { s.SetRoomRules({.capacity = 4}); });
  TestGame& t = *w.a;
  w.SearchByTouch(t);
  ASSERT_GE(w.Until([&] { return WebSeats(t).size() == 4; }, 120), 0);
  w.TapOn(t, t.Find<OptionsButton>());
  w.Step(5);
  EXPECT_EQ(t.CountOf<Options_Panel>(), 0);
  // Once the search is cancelled and its seats have gone, the button opens the panel.
  TapCancel(w);
  ASSERT_GE(w.Until([&] { return t.CountOf<WebModePlayer>() == 0; }, 120), 0);
  w.TapOn(t, t.Find<OptionsButton>());
  EXPECT_EQ(t.CountOf<Options_Panel>(), 1);
}

TEST(WebSearch, LeavingBeforeTheJoinReplyStillLeavesTheRoom) {
  WebGame w(1);
  w.server.SetFault(kRooms, 0, GameServer::Fault::Delay(std::chrono::milliseconds(300), 1));
  w.SearchByTouch(*w.a);
  ASSERT_GE(w.Until([&] { return w.server.Holding() == 1; }, 60), 0);
  // The single-game tab slides the menu away before the room is known.
  TapOn(*w.a, w.a->Find<SinglePlayerButton>());
  ASSERT_GE(w.Until([&] { return Menu(*w.a) == nullptr; }, 120), 0);
  while (w.server.Holding() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_GE(w.Until([&] { return w.server.CountOf(kRooms, 3) == 1; }, 60), 0);
  w.Step(60);
  EXPECT_EQ(w.server.CountOf(kRooms, 3), 1);
  EXPECT_TRUE(w.server.RoomIds().empty());  // its only player left: the room closed
}

TEST(WebSearch, TheSingleGameTabLeavesARunningSearch) {
  WebGame w(1, [](GameServer& s) { s.SetRoomRules({.capacity = 4}); });
  w.SearchByTouch(*w.a);
  ASSERT_GE(w.Until([&] { return WebSeats(*w.a).size() == 4; }, 120), 0);
  w.TapOn(*w.a, w.a->Find<SinglePlayerButton>());
  ASSERT_GE(w.Until([&] { return Menu(*w.a) == nullptr; }, 120), 0);
  EXPECT_EQ(w.server.CountOf(kRooms, 3), 1);
}

TEST(WebSearch, ABrokenSentenceStartsNothingAndIsAskedForAtTheNormalPace) {
  WebGame w(1);
  w.SearchByTouch(*w.a);
  ASSERT_GE(w.Until([&] { return WebSeats(*w.a).size() == 4; }, 120), 0);
  JoinRoom(w.server, "777", "OLGA");
  // Two polls get a started room whose sentence is no base64, then the room as it is.
  json broken = PollRoom(w.server, "1001", w.a->globals().roomIdInternet);
  broken["question"]["question"] = "!!not base64!!";
  w.server.SetFault(kRooms, 2, GameServer::Fault::Body(broken.dump(), 2));
  const int polls = w.server.CountOf(kRooms, 2);
  w.Step(3 * 60);
  EXPECT_EQ(w.a->SceneName(), "world_1");
  EXPECT_LE(w.server.CountOf(kRooms, 2) - polls, 2);
  ASSERT_GE(w.Until([&] { return w.a->SceneName() == "Level"; }, 10 * 60), 0);
  EXPECT_EQ(w.a->globals().webModeSentence, "ALA MA KOTA");
}

}  // namespace
}  // namespace zel::test
