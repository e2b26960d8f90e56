#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GameRoomTouches.h"
#include "app/Wiring.h"
#include "core/UserPreferences.h"
#include "core/ui/MenuGates.h"
#include "game/ConsonantsKeyboard.h"
#include "game/LetterUncoverInfoPanel.h"
#include "game/Wheel.h"
#include "multiplayer/GameRecord.h"
#include "multiplayer/WebModeButton.h"
#include "online/NetworkManager.h"
#include "online/OnlineFixture.h"
#include "server/GameServer.h"
#include "server/ScriptedClient.h"

namespace zel::test {

inline constexpr const char* kWebSalt = "web-salt";
inline constexpr const char* kRooms = "ZelmoraGameController.php";

// Two devices, each a whole desktop game with its own file area and identity, and the
// loopback server between them. Frames run on both in step; after each the test waits (in
// real time) until no exchange is left on the wire, so frame counts do not depend on how
// fast the machine is.
class WebGame {
 public:
  // devices: 2, or 1 when the other player is a scripted client.
  // draw: every frame is drawn, for screenshots.
  // devices 0: the test boots its own.
  explicit WebGame(int devices = 2, const std::function<void(GameServer&)>& setup = nullptr,
                   bool draw = false)
      : server(kWebSalt), draw_(draw) {
    server.SetSentence("ALA MA KOTA", "ZDANIE");
    server.SetRoomRules({.capacity = 2});
    // Both desktop games sign in with the desktop identity first.
    server.PutAccount("22222", {.name = "DESKTOP2", .gender = 1, .avatar = 0});
    if (setup) setup(server);
    server.Start();
    if (devices > 0) a = Boot("1001", "ADAM");
    if (devices > 1) b = Boot("1002", "BEATA");
  }
  virtual ~WebGame() {
    a.reset();
    b.reset();
    server.Stop();
  }

  // files_dir: the file area of a device that played before (none: a fresh one).
  std::unique_ptr<TestGame> Boot(const std::string& id, const std::string& name,
                                 std::optional<std::filesystem::path> files_dir = std::nullopt) {
    const std::string url = server.BaseUrl();
    TestGame::Options o;
    o.boot = false;
    o.draw = draw_;
    o.files_dir = std::move(files_dir);
    o.wire = [this, url, id](Game& g) {
      g.config.build.progress_salt = kWebSalt;
      g.config.build.server_host_pl = url;
      g.config.build.server_host_other = url;
      WireDesktop(g);
      // The players have answered the privacy question before.
      g.SetConsentedServices(nullptr);
      WireMore(g, id);
    };
    auto t = std::make_unique<TestGame>(o);
    t->game().Boot();
    // A player with a profile: no chooser stands over the map.
    t->game().userPreferences().user_gender = 2;
    t->game().userPreferences().user_image = 1;
    for (int i = 0; i < 3000 && t->SceneName() != "world_1"; ++i) {
      t->Frame();
      Settle(*t);
    }
    EXPECT_EQ(t->SceneName(), "world_1");
    for (int i = 0; i < 600 && MainMenuControllEnable(t->game()) != 1; ++i) t->Frame();
    t->globals().googlePlayerId = id;
    t->globals().playerName = name;
    return t;
  }

  // What a test adds to the wiring of the device that plays as `id`, before it boots.
  virtual void WireMore(Game&, const std::string& /*id*/) {}
  // Waits for the game server's exchanges; a test with more on the wire waits for those too.
  virtual void Settle(TestGame& t) { SettleExchanges(NetworkManager::Of(t.game()), server); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      a->Frame();
      if (b) b->Frame();
      Settle(*a);
      if (b) Settle(*b);
    }
  }
  // Frames on both until pred holds (then the count), or -1 after max.
  int Until(const std::function<bool()>& pred, int max = 3000) {
    return StepsUntil(
        pred, [this] { Step(); }, max);
  }
  // A tap on one device while the other runs on: press and release, a frame each.
  void Tap(TestGame& t, double x, double y) {
    t.Press(x, y);
    Step();
    t.Release(x, y);
    Step();
  }
  void TapOn(TestGame& t, const Object* o) {
    ASSERT_NE(o, nullptr);
    double px, py;
    ASSERT_TRUE(TouchPoint(t, *o, px, py));
    Tap(t, px, py);
  }

  // The player opens the multiplayer menu and starts a web-mode search, by touches.
  void SearchByTouch(TestGame& t) {
    TapOn(t, t.Find<MultiPlayerButton>());
    ASSERT_GE(Until([&] { return Menu(t) && Menu(t)->x == 0 && !Menu(t)->sliding_in(); }, 120), 0);
    TapOn(t, t.Find<WebModeButton>());
  }

  GameServer server;
  std::unique_ptr<TestGame> a, b;

 private:
  bool draw_ = false;
};

// What the start reply of the search leaves for the game room, then the room itself.
inline void EnterWebGame(TestGame& t, const nlohmann::json& record) {
  Globals& g = t.globals();
  g.roomIdInternet = record["room_id"].get<int>();
  g.reconectInternetMode = 0;
  g.currentBotType = -1;
  g.players.clear();
  const auto seats = ReadSeats(record);
  ASSERT_TRUE(seats) << record.dump();
  for (const GameUser& u : *seats)
    g.players.push_back(
        {{"name", u.name}, {"gender", u.gender}, {"avatar", u.avatar}, {"turn", u.turn}});
  g.webModeSentence = DecodeSentence(record["question"]["question"].get<std::string>());
  g.webModeHint = record["question"]["hint"].get<std::string>();
  g.IsMultiplayerGameMode = 1;
  t.game().engine.GotoScene("Level");
}

// A player joins a web room as the search does; the join reply.
inline nlohmann::json JoinRoom(GameServer& server, const std::string& id, const std::string& name) {
  return ScriptedClient(server.port())
      .Rooms(0, {{"google_id", id}, {"ios", 0}, {"gender", 1}, {"avatar", 2}, {"name", name}})
      .json;
}

inline nlohmann::json PollRoom(GameServer& server, const std::string& id, int room) {
  return ScriptedClient(server.port())
      .Rooms(2, {{"google_id", id}, {"ios", 0}, {"room_id", room}})
      .json;
}

// A room of this device's player and one scripted player, who joins first or second; this
// device enters the started game. The room's id.
inline int EnterRoomWith(WebGame& w, const std::string& other_id, const std::string& other_name,
                         bool other_first) {
  if (other_first) JoinRoom(w.server, other_id, other_name);
  const int room = JoinRoom(w.server, "1001", "ADAM")["room_id"].get<int>();
  if (!other_first) JoinRoom(w.server, other_id, other_name);
  EnterWebGame(*w.a, PollRoom(w.server, "1001", room));
  w.Step(2);
  return room;
}

// The moves the server holds for a room, by id.
inline std::vector<long long> MoveIds(GameServer& server, int room) {
  std::vector<long long> ids;
  if (auto r = server.FindRoom(room))
    for (const auto& m : r->moves) ids.push_back(m["move_id"].get<long long>());
  return ids;
}

// Which cells of the board are still hidden, as a text of 0 and 1.
inline std::string HiddenCells(TestGame& t) {
  std::string out;
  if (Game_Controller* c = Ctl(t))
    if (SentencePanel* board = c->senetencePanel.get())
      for (SentenceSlot* cell : board->Cells()) out += cell->hidden() ? '1' : '0';
  return out;
}

inline std::vector<long long> SeatMoney(TestGame& t) {
  std::vector<long long> out;
  if (Game_Controller* c = Ctl(t))
    for (std::size_t i = 0; i < c->players.size(); ++i)
      out.push_back(c->Seat(static_cast<int>(i))->currentMoney);
  return out;
}

// Both devices stand at the same turn with the same money and the same board.
inline void ExpectAgreement(WebGame& w, int turn) {
  ASSERT_GE(w.Until(
                [&] {
                  return Ctl(*w.a)->turn == turn && Ctl(*w.b)->turn == turn &&
                         HiddenCells(*w.a) == HiddenCells(*w.b);
                },
                30 * 60),
            0)
      << "turn " << turn << ": " << Ctl(*w.a)->turn << " / " << Ctl(*w.b)->turn << " "
      << HiddenCells(*w.a) << " " << HiddenCells(*w.b);
  EXPECT_EQ(SeatMoney(*w.a), SeatMoney(*w.b));
}

// The player on turn spins by touch and, when a consonant is due, taps `pick` (or the first
// hidden consonant when pick is ""). True when the turn goes on after it.
inline bool SpinAndPick(WebGame& w, TestGame& t, const std::string& pick) {
  w.TapOn(t, WhenShown<Spin_Button>(t));
  FlickWheel(t);
  const int turn = Ctl(t)->turn;
  EXPECT_GE(w.Until([&] { return !t.Find<Wheel>() || !t.Find<Wheel>()->active(); }, 30 * 60), 0);
  w.Until([&] { return t.Find<ConsonantsKeyboard>() || Ctl(t)->turn != turn; }, 120);
  ConsonantsKeyboard* kb = t.Find<ConsonantsKeyboard>();
  if (!kb) return false;
  EXPECT_GE(w.Until([&] { return !kb->animatingKeyboardSlideIn; }, 120), 0);
  const std::string letter =
      pick.empty() ? Ctl(t)->senetencePanel.get()->notGuessedConsonants.front() : pick;
  for (ConsonantPanel* key : SceneOf(t).All<ConsonantPanel>())
    if (key->character == letter) {
      w.Tap(t, key->x + key->key_w / 2, key->y + key->key_h / 2);
      break;
    }
  // The letter report comes and goes; a miss passes the turn.
  w.Until([&] { return Ctl(t)->turn != turn || t.Find<Solve_Button>(); }, 30 * 60);
  return Ctl(t)->turn == turn;
}

}  // namespace zel::test
