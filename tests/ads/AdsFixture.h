#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/ServerAdsController.h"
#include "ads/ServerAdsData.h"
#include "app/Wiring.h"
#include "core/Globals.h"
#include "core/LoadingController.h"
#include "core/UserPreferences.h"
#include "online/GameServerClient.h"
#include "platform/IniFiles.h"
#include "server/AdServer.h"
#include "support/Harness.h"

namespace zel::test {

// The desktop's wiring without sign-in, so start-up goes straight on to the logo.
class NoSignIn : public GameServerClient {
 public:
  bool StartSignIn(Game& game, Scene&) override {
    FinishLoadingIfLoading(game);
    return true;
  }
};

struct AdSetup {
  std::string os = "desktop";
  bool draw = false;
  std::function<void(AdServer&)> server;  // script and pictures before the start
  std::optional<std::filesystem::path> files_dir;
  bool network_up = true;
};

// A game wired like the desktop build that talks to its own loopback ad server. Frames
// run on the manual clock; after each one the test waits in real time until every exchange
// has ended or is held by the server on purpose.
class AdGame {
 public:
  explicit AdGame(const AdSetup& setup = {}) {
    ads.Start();
    if (setup.server) setup.server(ads);
    TestGame::Options o;
    o.os = setup.os;
    o.desktop_build = setup.os == "desktop";
    o.draw = setup.draw;
    o.files_dir = setup.files_dir;
    const std::string url = ads.BaseUrl();
    o.wire = [url](Game& g) {
      WireDesktop(g);
      g.SetOnline(std::make_unique<NoSignIn>());
      g.config.build.ads_server_host = url;
    };
    o.boot = false;
    t = std::make_unique<TestGame>(o);
    t->device().network_up = setup.network_up;
    game().Boot();
    Settle();
  }
  ~AdGame() {
    t.reset();
    ads.Stop();
  }

  Game& game() { return t->game(); }
  ServerAdsController* ctl() { return ServerAdsController::Of(game()); }
  IniFile AdsData() { return LoadIni(game().files, kAdsDataFile, nullptr); }

  void Settle() {
    ServerAdsController* c = ctl();
    if (!c) return;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (c->http().InFlight() > ads.Holding() && std::chrono::steady_clock::now() < give_up)
      c->http().Wait(2);
  }
  // Lets the held pictures go and waits until the client has them.
  void ReleaseImages() {
    ads.HoldImages(false);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ads.Holding() > 0 && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Settle();
  }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      t->Frame();
      Settle();
    }
  }
  int StepUntil(const std::function<bool()>& pred, int max = 3000) {
    return StepsUntil(
        pred, [this] { Step(); }, max);
  }
  // Through the logo to the first world map, with a profile chosen and consent given so
  // that the map opens without the new-world animation or the consent panel.
  bool ReachMap() {
    game().userPreferences().user_gender = 1;
    game().userPreferences().RODOAccepted = 1;
    game().globals.PlayNewWorldAnimation = 0;
    return StepUntil([&] { return t->SceneName() == "world_1"; }) >= 0;
  }
  // The query of every ad request so far, as "type,app,value,platform".
  std::vector<std::string> Queries() {
    std::vector<std::string> out;
    for (const AdServer::Received& r : ads.AdRequests()) {
      std::string q;
      for (const auto& [k, v] : r.params) q += (q.empty() ? "" : "&") + k + "=" + v;
      out.push_back(q);
    }
    return out;
  }

  AdServer ads;
  std::unique_ptr<TestGame> t;
};

inline std::string Query(int type, int value, int platform = 1) {
  return "AdTypeRequest=" + std::to_string(type) +
         "&ApplicationID=14&ValueOfRequest=" + std::to_string(value) +
         "&PlatfromID=" + std::to_string(platform);
}

// Serves a complete ad of a kind with pictures of known colours: the ad red, the close
// button's released face green, its pressed face blue.
inline void ServeAd(AdServer& s, int show_type, const std::string& name, int w = 600, int h = 900) {
  s.PutImage("ad.png", AdServer::SolidPng(w, h, 220, 40, 40));
  s.PutImage("released.png", AdServer::SolidPng(80, 80, 40, 200, 40));
  s.PutImage("pressed.png", AdServer::SolidPng(80, 80, 40, 40, 200));
  s.Script({{200, s.Record(show_type, name, "ad.png", "pressed.png", "released.png")}});
}

}  // namespace zel::test
