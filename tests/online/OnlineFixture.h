#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Record.h"
#include "game/GameModule.h"
#include "online/Google_Play.h"
#include "online/NetworkManager.h"
#include "online/NickDialog.h"
#include "online/NoNetworkPopUp.h"
#include "online/OnlineModule.h"
#include "platform/services/ScriptedSignIn.h"
#include "server/GameServer.h"
#include "support/Harness.h"
#include "worldmap/WorldMapModule.h"

namespace zel::test {

inline constexpr const char* kTestSalt = "test-salt";
inline constexpr const char* kPlayer = "zelmora.php";

// Records what sign-in asks of the nick dialog.
class RecordingNickDialog : public NickDialog {
 public:
  int opened = 0;
  bool open = false;
  SignInCallback handed;
  bool IsOpen(Game&) override { return open; }
  void Open(Game&, SignInCallback callback) override {
    ++opened;
    open = true;
    handed = callback;
  }
};

// An object that asks the server for something and keeps what comes back.
class Asker : public GameObject, public ReplyReceiver {
 public:
  static constexpr int kReplyOp = 7;
  std::vector<Record> replies;
  int* deliveries = nullptr;  // counts every reply operation run, outliving the asker
  void OnCreate() override { persistent = true; }
  void RunReplyOperation(int operation) override {
    if (deliveries) ++*deliveries;
    if (operation == kReplyOp) replies.push_back(std::move(http_data));
    http_data = nullptr;
  }
  void Ask(RequestType type) {
    NetworkManager* nm = NetworkManager::Of(game());
    nm->Request(type, this, kReplyOp);
  }
};

// Waits (in real time, five seconds at most) until every exchange of the game's request
// queue has ended, but for those the server holds on purpose.
inline void SettleExchanges(NetworkManager* m, GameServer& server) {
  if (!m) return;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (m->http().InFlight() > server.Holding() && std::chrono::steady_clock::now() < give_up)
    m->http().Wait(2);
}

struct OnlineSetup {
  std::string os = "desktop";
  bool desktop_build = true;
  std::string language = "pl";
  std::function<void(GameServer&)> server;     // accounts, faults before the start
  std::function<void(TestGame&)> before_boot;  // sign-in answers, preferences files
  std::optional<std::filesystem::path> files_dir;
  bool own_nick_dialog = false;  // the game's own dialog instead of the recording one
  bool draw = false;
};

// A game wired like the desktop build that talks to its own loopback server. Frames run
// on the manual clock; after each one the test waits (in real time) until every exchange
// on the wire has ended or is held by the server on purpose, so frame counts do not
// depend on how fast the machine is.
class OnlineGame {
 public:
  OnlineGame() : OnlineGame(OnlineSetup{}) {}
  explicit OnlineGame(const OnlineSetup& setup) : server(kTestSalt) {
    if (setup.server) setup.server(server);
    server.Start();
    const std::string url = server.BaseUrl();
    std::shared_ptr<NickDialog> dialog = nick;
    if (setup.own_nick_dialog) dialog = nullptr;
    TestGame::Options o;
    o.os = setup.os;
    o.desktop_build = setup.desktop_build;
    o.language = setup.language;
    o.files_dir = setup.files_dir;
    o.draw = setup.draw;
    o.boot = false;
    o.wire = [url, dialog](Game& g) {
      g.config.build.progress_salt = kTestSalt;
      g.config.build.server_host_pl = url;
      g.config.build.server_host_other = url;
      RegisterGameModule(g);
      RegisterWorldMapModule(g);
      RegisterOnlineModule(g, dialog);
    };
    t = std::make_unique<TestGame>(o);
    if (setup.before_boot) setup.before_boot(*t);
    t->game().Boot();
  }
  ~OnlineGame() {
    t.reset();  // the client goes first: nothing waits on the server any more
    server.Stop();
  }

  Game& game() { return t->game(); }
  NetworkManager* nm() { return NetworkManager::Of(game()); }
  Google_Play* gp() { return Google_Play::Of(game()); }
  ScriptedSignIn& sign_in() { return *t->scripted().sign_in; }
  NoNetworkPopUp* popup() { return t->Find<NoNetworkPopUp>(); }

  void Settle() { SettleExchanges(nm(), server); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      t->Frame();
      Settle();
    }
  }
  // Frames run until pred holds (then the count), or -1 after max.
  int StepUntil(const std::function<bool()>& pred, int max = 3000) {
    return StepsUntil(
        pred, [this] { Step(); }, max);
  }
  // Start-up and the sign-in it waits for, through to the first world map.
  bool ReachMap() {
    return StepUntil([&] {
             if (sign_in().Waiting() > 0 && !sign_in().answers.empty()) sign_in().Deliver();
             return t->SceneName() == "world_1";
           }) >= 0;
  }
  // Taps the popup's OK once it takes presses.
  void ConfirmPopup();

  GameServer server;
  std::shared_ptr<RecordingNickDialog> nick = std::make_shared<RecordingNickDialog>();
  std::unique_ptr<TestGame> t;
};

}  // namespace zel::test
