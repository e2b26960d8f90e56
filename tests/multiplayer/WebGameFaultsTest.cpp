// An online game under what the outside can do to it: a peer that posts impossible moves, a
// reply that comes too late, a server that stops answering.
#include "WebGameHarness.h"
#include "game/Player_Network.h"
#include "online/NoNetworkPopUp.h"
#include "online/NoNetworkPopUpButton.h"

namespace zel::test {
namespace {

using json = nlohmann::json;

TEST(WebGameFaults, AHostilePeerGetsNoMoreThanAPass) {
  WebGame w(1);
  // The hostile peer sits at seat 0 and moves first; this device plays seat 1.
  const int room = EnterRoomWith(w, "666", "MALLORY", true);
  Game_Controller* c = Ctl(*w.a);
  ASSERT_NE(dynamic_cast<Player_Network_Remote*>(c->Seat(0)), nullptr);
  long long next_id = 1;
  auto post = [&](json upload) {
    upload["move_id"] = next_id++;
    upload["turn"] = 0;
    return ScriptedClient(w.server.port())
        .Rooms(1, {{"google_id", "666"}, {"ios", 0}, {"room_id", room}, {"moves", {upload}}})
        .json;
  };
  const std::string all_hidden = HiddenCells(*w.a);
  const struct {
    const char* what;
    std::vector<json> moves;
    long long money_after;  // of the hostile seat on this device
    int uncovered_after;    // cells shown on this device
  } turns[] = {
      {"a move of no kind", {{{"state", 9}, {"result", "x"}}}, 0, 0},
      {"a piece off the wheel", {{{"state", 5}, {"result", 14}, {"letter", "L"}}}, 0, 0},
      {"a letter outside the alphabet", {{{"state", 5}, {"result", 3}, {"letter", "Q"}}}, 0, 0},
      {"a vowel it cannot pay", {{{"state", 2}, {"result", "A"}}, {{"state", 7}}}, 0, 0},
      {"a second spin",
       {{{"state", 5}, {"result", 3}, {"letter", "L"}},
        {{"state", 5}, {"result", 3}, {"letter", "K"}},
        {{"state", 7}}},
       500,
       1},
      {"a used letter", {{{"state", 5}, {"result", 3}, {"letter", "L"}}}, 500, 1},
  };
  // The server has passed the turn to the hostile seat (this device's pass is in).
  auto hostile_on_turn = [&] { return c->turn == 0 && w.server.FindRoom(room)->turn == 0; };
  for (const auto& turn : turns) {
    ASSERT_GE(w.Until(hostile_on_turn, 50 * 60), 0) << turn.what;
    next_id = static_cast<long long>(MoveIds(w.server, room).size()) + 1;
    for (const json& m : turn.moves) EXPECT_EQ(post(m)["result"], 0) << turn.what;
    // The replay ends in a pass: this device's seat is on turn, nothing else changed.
    ASSERT_GE(w.Until([&] { return c->turn == 1; }, 30 * 60), 0) << turn.what;
    w.Step(60);
    EXPECT_EQ(c->Seat(0)->currentMoney, turn.money_after) << turn.what;
    EXPECT_EQ(c->Seat(1)->currentMoney, 0) << turn.what;
    const std::string cells = HiddenCells(*w.a);
    EXPECT_EQ(std::count(cells.begin(), cells.end(), '0'), turn.uncovered_after) << turn.what;
    EXPECT_EQ(c->game_finished, 0);
  }
  EXPECT_NE(all_hidden, HiddenCells(*w.a));
}

TEST(WebGameFaults, AMovePostedAgainAfterALateReplyIsStoredOnce) {
  WebGame w(1);
  const int room = EnterRoomWith(w, "777", "OLGA", false);
  Game_Controller* c = Ctl(*w.a);
  // The first answer to a posted move comes long after the time-out.
  w.server.SetFault(kRooms, 1, GameServer::Fault::Delay(std::chrono::milliseconds(800), 1));
  // This device's turn runs out: the pass is posted, the post times out and goes again.
  ASSERT_GE(w.Until([&] { return c->turn == 1; }, 50 * 60), 0);
  ASSERT_GE(w.Until([&] { return w.server.CountOf(kRooms, 1) >= 2; }, 10 * 60), 0);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (w.server.Holding() > 0 && std::chrono::steady_clock::now() < until) w.Step();
  EXPECT_EQ(w.server.CountOf(kRooms, 1), 2);
  EXPECT_EQ(MoveIds(w.server, room), (std::vector<long long>{1}));
  EXPECT_EQ(w.a->globals().InternetMoveId, 2);
  // The other player passes too; the game goes on with both agreeing on the numbering.
  ScriptedClient(w.server.port())
      .Rooms(1, {{"google_id", "777"},
                 {"ios", 0},
                 {"room_id", room},
                 {"moves", {{{"state", 7}, {"result", ""}, {"turn", 1}, {"move_id", 2}}}}});
  ASSERT_GE(w.Until([&] { return c->turn == 0; }, 30 * 60), 0);
  EXPECT_EQ(w.a->globals().InternetMoveId, 3);
  EXPECT_EQ(w.a->Find<NoNetworkPopUp>(), nullptr);
}

TEST(WebGameFaults, ARoomThatIsGoneEndsTheGameAndRecordsWithoutMovesWaitTheirTurn) {
  WebGame w(1);
  const int room = EnterRoomWith(w, "777", "OLGA", true);
  // Polls answered without moves: asked again at the normal pace, not every frame.
  w.server.SetFault(kRooms, 2, GameServer::Fault::Body(R"({"start": 1})", -1));
  const int polls = w.server.CountOf(kRooms, 2);
  w.Step(6 * 60);
  EXPECT_LE(w.server.CountOf(kRooms, 2) - polls, 4);
  EXPECT_EQ(w.a->Find<NoNetworkPopUp>(), nullptr);
  // The room is gone: the game ends with the disconnected popup at once.
  w.server.SetFault(kRooms, 2, GameServer::Fault::Body(R"({"result": -1})", -1));
  ASSERT_GE(w.Until([&] { return w.a->Find<NoNetworkPopUp>() != nullptr; }, 3 * 60), 0);
  EXPECT_EQ(w.a->Find<NoNetworkPopUp>()->textType,
            static_cast<int>(NetworkPopupKind::Disconnected));
  EXPECT_EQ(Ctl(*w.a)->turn, 0);
  EXPECT_EQ(MoveIds(w.server, room).size(), 0u);
}

TEST(WebGameFaults, ADroppedServerEndsTheGameOnTheMap) {
  WebGame w(1);
  const int room = EnterRoomWith(w, "777", "OLGA", true);
  // The connection drops while this device waits for the other player's turn.
  w.server.SetFault(kRooms, 2, GameServer::Fault::Hang());
  w.a->device().network_up = false;
  const int polls_before = w.server.CountOf(kRooms, 2);
  const int frames = w.Until([&] { return w.a->Find<NoNetworkPopUp>() != nullptr; }, 20 * 60);
  ASSERT_GE(frames, 0);
  EXPECT_NEAR(frames, 8 * 60, 60);
  EXPECT_GE(w.server.CountOf(kRooms, 2), polls_before + 1);
  NoNetworkPopUp* popup = w.a->Find<NoNetworkPopUp>();
  EXPECT_EQ(popup->textType, static_cast<int>(NetworkPopupKind::Disconnected));
  w.a->device().network_up = true;
  w.server.ClearFaults();
  w.server.ReleaseHangs();
  ASSERT_GE(w.Until([&] { return popup->button() && popup->button()->takes_presses; }, 120), 0);
  const double x = popup->button()->x, y = SceneOf(*w.a).view().y + popup->button()->y;
  w.Tap(*w.a, x, y);
  ASSERT_GE(w.Until([&] { return w.a->SceneName() == "world_1"; }, 10 * 60), 0);
  ASSERT_GE(w.Until([&] { return w.server.CountOf(kRooms, 3) == 1; }, 5 * 60), 0);
  EXPECT_EQ(w.server.RequestsFor(kRooms, 3)[0].json["room_id"], room);
}

}  // namespace
}  // namespace zel::test
