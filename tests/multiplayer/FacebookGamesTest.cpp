// Two devices play one Facebook game through the loopback server, opening it from their
// games lists by touches, leaving it mid-turn and reopening it.
#include <thread>

#include "FacebookListTouches.h"
#include "WebGameHarness.h"
#include "game/LevelBackButton.h"
#include "game/Player_Network.h"
#include "multiplayer/AddGameButton.h"
#include "multiplayer/FbGamesGrid.h"
#include "multiplayer/FbModeButton.h"
#include "multiplayer/FriendOnGrid.h"
#include "multiplayer/InviteFriendsPanel.h"
#include "multiplayer/TimeOutPopUp.h"
#include "online/Facebook.h"
#include "online/FriendObject.h"
#include "worldmap/Top_Panel_Tab.h"

namespace zel::test {
namespace {

using json = nlohmann::json;

// Adam and Beata, friends on Facebook, each with an account the server knows by their
// Facebook ids. The devices run the desktop build, which skips the Facebook login itself.
struct FacebookDuo : WebGame {
  FacebookDuo()
      : WebGame(2, [](GameServer& s) {
          s.PutAccount("1001", {.name = "ADAM", .gender = 1, .avatar = 0, .facebook_id = "5001"});
          s.PutAccount("1002", {.name = "BEATA", .gender = 2, .avatar = 1, .facebook_id = "5002"});
        }) {
    Prepare(*a, "5001");
    Prepare(*b, "5002");
  }

  // The player's Facebook id and a profile chosen, so the map opens without the new-world
  // animation and takes input.
  void Prepare(TestGame& t, const std::string& facebook_id) {
    t.globals().facebookId = facebook_id;
    t.game().userPreferences().user_gender = 1;
    t.globals().PlayNewWorldAnimation = 0;
    t.game().engine.GotoScene("world_1");
    Step(2);  // the scene changes at the end of a frame
    EXPECT_GE(Until([&] { return MainMenuControllEnable(t.game()) == 1; }, 600), 0);
  }

  int CreateGame() {
    const json reply =
        ScriptedClient(server.port())
            .Rooms(4, {{"google_id", "1001"}, {"ios", 0}, {"users", {"5001", "5002"}}})
            .json;
    EXPECT_EQ(reply.value("result", -1), 0) << reply.dump();
    return reply.value("room_id", -1);
  }

  // From the world map: the multiplayer tab, then the Facebook mode button.
  void OpenList(TestGame& t) { ASSERT_TRUE(OpenFacebookList(*this, t)); }

  void OpenGame(TestGame& t, int room) {
    FbGamesGridObject* row = nullptr;
    ASSERT_GE(Until(
                  [&] {
                    for (FbGamesGridObject* r : SceneOf(t).All<FbGamesGridObject>())
                      if (r->roomId == room && ReadyList(t)) row = r;
                    return row != nullptr;
                  },
                  600),
              0);
    TapOn(t, row);
    ASSERT_EQ(t.SceneName(), "Level");
    Step(2);
  }

  // The 10 s refresh of the list, brought forward; the desktop build skips the Facebook
  // login itself, and the refresh runs only for a signed-in player.
  void Refresh(TestGame& t) {
    const int before = server.CountOf(kRooms, 5);
    Facebook::Of(t.game())->is_logged_in = 1;
    Facebook::Of(t.game())->RefreshSoon();
    ASSERT_GE(Until([&] { return server.CountOf(kRooms, 5) > before && ReadyList(t); }, 120), 0);
    Step(3);  // the reply is read in the frames after it came
  }
  // Both devices open the game from their lists.
  void BothOpen(int room) {
    OpenList(*a);
    OpenGame(*a, room);
    OpenList(*b);
    OpenGame(*b, room);
  }
};

struct Snapshot {
  int turn;
  std::vector<long long> money;
  std::string hidden;
};

Snapshot Take(TestGame& t) {
  return {Ctl(t)->turn, SeatMoney(t), HiddenCells(t)};
}

TEST(FacebookGame, BothOpenItFromTheirListsAndAReopenedTurnMatchesTheOneLeft) {
  FacebookDuo w;
  const int room = w.CreateGame();
  w.BothOpen(room);
  ASSERT_NE(dynamic_cast<Player_Network_Local*>(Ctl(*w.a)->Seat(0)), nullptr);
  ASSERT_NE(dynamic_cast<Player_Network_Remote*>(Ctl(*w.a)->Seat(1)), nullptr);
  ASSERT_NE(dynamic_cast<Player_Network_Remote*>(Ctl(*w.b)->Seat(0)), nullptr);
  ASSERT_NE(dynamic_cast<Player_Network_Local*>(Ctl(*w.b)->Seat(1)), nullptr);
  EXPECT_EQ(Ctl(*w.a)->Seat(1)->name, Ctl(*w.b)->Seat(1)->name);
  ExpectAgreement(w, 0);

  // The players spin in turn until one finds a letter and keeps the turn.
  for (int guard = 0; guard < 8 && !SpinAndPick(w, Ctl(*w.a)->turn == 0 ? *w.a : *w.b, ""); ++guard)
    ExpectAgreement(w, Ctl(*w.a)->turn);
  TestGame& mover = Ctl(*w.a)->turn == 0 ? *w.a : *w.b;
  TestGame& other = &mover == w.a.get() ? *w.b : *w.a;
  const int seat = Ctl(mover)->turn;
  ASSERT_EQ(Ctl(mover)->show_spin_button, 0);
  const Snapshot left = Take(mover);
  const std::vector<long long> posted = MoveIds(w.server, room);

  // The mover leaves mid-turn: back on the map the games list opens by itself.
  TapOn(mover, mover.Find<LevelBackButton>());
  ASSERT_GE(w.Until([&] { return ReadyList(mover) != nullptr; }, 900), 0);
  EXPECT_EQ(mover.globals().OpenRoomWithFbGames, 0);
  w.OpenGame(mover, room);

  // The rebuilt room is the one left: the same turn, money and board, the spin used.
  const Snapshot back = Take(mover);
  EXPECT_EQ(back.turn, left.turn);
  EXPECT_EQ(back.money, left.money);
  EXPECT_EQ(back.hidden, left.hidden);
  EXPECT_EQ(Ctl(mover)->show_spin_button, 0);
  EXPECT_EQ(Ctl(mover)->Seat(seat)->spinnedWheel, 1);
  EXPECT_EQ(MoveIds(w.server, room), posted) << "reopening posts nothing";

  // The game goes on from there: the mover solves, and both devices end it.
  w.TapOn(mover, WhenShown<Solve_Button>(mover));
  TypeSolution(
      mover, [&](const std::function<bool()>& pred, int max) { return w.Until(pred, max); },
      [&](double x, double y) { w.Tap(mover, x, y); });
  ASSERT_GE(w.Until([&] { return Ctl(*w.a)->game_finished == 1 && Ctl(*w.b)->game_finished == 1; },
                    30 * 60),
            0)
      << Ctl(*w.a)->game_finished << Ctl(*w.b)->game_finished << " turns " << Ctl(*w.a)->turn
      << Ctl(*w.b)->turn << " moves " << w.server.FindRoom(room)->moves.dump() << " mover is a "
      << (&mover == w.a.get()) << " " << HiddenCells(*w.a) << " " << HiddenCells(*w.b);
  EXPECT_EQ(SeatMoney(mover), SeatMoney(other));
  EXPECT_NE(mover.Find<Win_Panel>(), nullptr);
  const std::vector<long long> ids = MoveIds(w.server, room);
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<long long>(i) + 1);
}

// A new game started from the list: the add-game button opens the invite panel, the friend
// chosen there and the user go to the server, and the list shows the new game at once, on
// both devices once the other's list refreshes.
TEST(FacebookGame, TheAddGameButtonInvitesAFriendAndTheNewGameJoinsBothLists) {
  FacebookDuo w;
  // Beata as the friends answer would give her, Adam's own record last.
  for (auto [name, id] : {std::pair{"Beata Nowak", "5002"}, std::pair{"Adam Lis", "5001"}}) {
    auto* f = SceneOf(*w.a).Create<FriendObject>();
    f->name = name;
    f->facebookId = id;
    w.a->globals().FriendsList.emplace_back(f);
  }
  w.a->globals().FriendsLoaded = 1;
  Facebook::Of(w.a->game())->is_logged_in = 1;  // the list refreshes for a signed-in player
  w.OpenList(*w.a);
  ASSERT_EQ(ReadyList(*w.a)->gridElements.size(), 0u);

  InviteFriendsPanel* panel = OpenInvitePanel(w, *w.a);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->Rows().size(), 1u);
  const int room = InviteAndStart(w, *w.a, panel->Rows()[0]);
  EXPECT_EQ(w.server.RequestsFor(kRooms, 4)[0].json["users"], json::parse(R"(["5001","5002"])"));
  EXPECT_GT(room, 0);

  w.OpenList(*w.b);
  w.Refresh(*w.b);
  EXPECT_NE(ListRow(*w.b, room), nullptr);
}

// A turn lasts a day on the server's clock: the list counts it down, and a player whose day
// ran out finds the game closed with the time-out popup.
TEST(FacebookGame, ATurnLastsADayAndARunOutDayClosesTheGame) {
  FacebookDuo w;
  const int room = w.CreateGame();
  w.BothOpen(room);
  ASSERT_FALSE(SpinAndPick(w, *w.a, "Z")) << "a letter the sentence lacks passes the turn";
  ExpectAgreement(w, 1);
  for (TestGame* t : {w.a.get(), w.b.get()}) {
    TapOn(*t, t->Find<LevelBackButton>());
    ASSERT_GE(w.Until([&] { return ReadyList(*t) != nullptr; }, 900), 0);
  }

  w.server.AdvanceClock(std::chrono::hours(20));
  w.Refresh(*w.b);
  FbGamesGridObject* row = ListRow(*w.b, room);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->userTurn, 1);
  EXPECT_GE(row->timeLeft, 4 * 3600 - 10);
  EXPECT_LE(row->timeLeft, 4 * 3600);
  EXPECT_EQ(row->timedOutGame, 0);

  w.server.AdvanceClock(std::chrono::hours(5));
  w.Refresh(*w.b);
  w.Refresh(*w.a);
  ASSERT_EQ(ListRow(*w.b, room), row) << "the row lives on through the refreshes";
  EXPECT_EQ(row->timedOutGame, 1);
  EXPECT_EQ(row->finishedGame, 1);
  EXPECT_EQ(ListRow(*w.a, room)->timedOutGame, 0) << "Adam's own time has not run out";

  w.TapOn(*w.b, row);
  EXPECT_EQ(w.b->SceneName(), "world_1");
  ASSERT_NE(w.b->Find<TimeOutPopUp>(), nullptr);
  ASSERT_GE(w.Until([&] { return ListRow(*w.b, room) == nullptr; }, 120), 0)
      << "closed for Beata, the refreshed list no longer holds it";
  EXPECT_NE(w.server.FindRoom(room), std::nullopt) << "Adam has not closed it yet";
}

// Adam's device stops while his first move is on its way: the server has it, the device
// never reads the answer. A new game context on the same file area opens the game from the
// list again; the move is neither lost nor posted twice, and both devices agree.
TEST(FacebookGame, ADeviceStoppedBeforeItsMoveWasAnsweredReopensWithNothingLostOrTwice) {
  FacebookDuo w;
  ScratchDir area;
  w.a = w.Boot("1001", "ADAM", area.path());
  w.Prepare(*w.a, "5001");
  const int room = w.CreateGame();
  w.BothOpen(room);
  ASSERT_EQ(Ctl(*w.a)->turn, 0);

  w.server.SetFault(kRooms, 1, GameServer::Fault::Hang(1));
  w.TapOn(*w.a, WhenShown<Spin_Button>(*w.a));
  FlickWheel(*w.a);
  ASSERT_GE(
      w.Until([&] { return w.server.Holding() == 1 || w.a->Find<ConsonantsKeyboard>(); }, 30 * 60),
      0);
  if (ConsonantsKeyboard* kb = w.a->Find<ConsonantsKeyboard>()) {
    ASSERT_GE(w.Until([&] { return !kb->animatingKeyboardSlideIn; }, 120), 0);
    const std::string letter = Ctl(*w.a)->senetencePanel.get()->notGuessedConsonants.front();
    for (ConsonantPanel* key : SceneOf(*w.a).All<ConsonantPanel>())
      if (key->character == letter) {
        w.Tap(*w.a, key->x + key->key_w / 2, key->y + key->key_h / 2);
        break;
      }
    ASSERT_GE(w.Until([&] { return w.server.Holding() == 1; }, 600), 0);
  }
  // The device goes; the server then stores what it was sent.
  w.a.reset();
  w.server.ReleaseHangs();
  for (int i = 0; i < 500 && MoveIds(w.server, room).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_EQ(MoveIds(w.server, room), std::vector<long long>{1});

  w.a = w.Boot("1001", "ADAM", area.path());
  w.Prepare(*w.a, "5001");
  w.OpenList(*w.a);
  w.OpenGame(*w.a, room);
  EXPECT_EQ(MoveIds(w.server, room), std::vector<long long>{1}) << "nothing posted again";
  if (Ctl(*w.a)->turn == 0) {
    // The move found a letter: the turn is Adam's again, and he solves.
    EXPECT_EQ(Ctl(*w.a)->show_spin_button, 0);
    w.TapOn(*w.a, WhenShown<Solve_Button>(*w.a));
    TypeSolution(
        *w.a, [&](const std::function<bool()>& pred, int max) { return w.Until(pred, max); },
        [&](double x, double y) { w.Tap(*w.a, x, y); });
    ASSERT_GE(
        w.Until([&] { return Ctl(*w.a)->game_finished == 1 && Ctl(*w.b)->game_finished == 1; },
                30 * 60),
        0);
    EXPECT_EQ(SeatMoney(*w.a), SeatMoney(*w.b));
  } else {
    ExpectAgreement(w, 1);
  }
  const std::vector<long long> ids = MoveIds(w.server, room);
  for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<long long>(i) + 1);
}

}  // namespace
}  // namespace zel::test
