/*
 * Brings a game to the world map with its login, graph and game server all answered locally, then
 * lets a test advance it frame by frame and read what was requested. The graph has to be running
 * before the game boots, because its address is handed to the scripted login during boot. Both
 * setup hooks run after the defaults are in place, so a test can replace any of them.
 */
#pragma once
#include <chrono>
#include <string>

#include "OnlineFixture.h"
#include "online/Facebook.h"
#include "online/FriendObject.h"
#include "platform/services/ScriptedFacebook.h"
#include "platform/services/ScriptedPush.h"
#include "server/FacebookGraph.h"
#include "support/Pictures.h"

namespace zel::test {

// A phone (not the desktop build, so Facebook is not skipped) signed in to the game server
// as ADAM, whose Facebook login is scripted and whose graph is the loopback stand-in.
class FacebookPhone {
 public:
  static constexpr const char* kMe = "5001";

  explicit FacebookPhone(const std::function<void(FacebookGraph&)>& graph_setup = nullptr,
                         const std::function<void(ScriptedFacebook&)>& login_setup = nullptr) {
    graph.PutUser(kMe, {.name = "Adam Nowak", .picture = QuadrantPng(200)});
    graph.SignIn("token-5001", kMe);
    if (graph_setup) graph_setup(graph);
    graph.Start();
    OnlineSetup s;
    s.os = "android";
    s.desktop_build = false;
    s.server = [](GameServer& server) { server.PutAccount("1001", {.name = "ADAM", .gender = 1}); };
    const std::string graph_url = graph.BaseUrl();
    s.before_boot = [graph_url, login_setup](TestGame& t) {
      t.scripted().sign_in->answers.push_back(ScriptedSignIn::Answer::Succeed("1001", "Adam"));
      ScriptedFacebook& fb = *t.scripted().facebook;
      fb.user_id = kMe;
      fb.token = "token-5001";
      fb.graph_url = graph_url;
      fb.statuses = {FacebookService::LoginStatus::Authorised};
      if (login_setup) login_setup(fb);
    };
    online = std::make_unique<OnlineGame>(s);
    // EXPECT and not ASSERT, since ASSERT returns from the function and a constructor does not
    // allow that. A failure here is recorded and the test body still runs.
    EXPECT_TRUE(online->ReachMap());
  }
  // The game goes first, while the graph it may still be talking to is up; only then is the graph
  // stopped.
  ~FacebookPhone() {
    online.reset();
    graph.Stop();
  }

  TestGame& t() { return *online->t; }
  Game& game() { return online->game(); }
  Facebook& fb() { return *Facebook::Of(game()); }
  ScriptedFacebook& login() { return *t().scripted().facebook; }
  GameServer& server() { return online->server; }

  // One frame, then the wait until every exchange has ended or is held on purpose.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      online->Step();
      HttpClient& h = fb().graph().http();
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      // Exchanges the graph holds on purpose stay in flight at the client, so the wait ends when
      // only those remain. The limit of five real seconds per frame keeps a stuck exchange from
      // blocking the test forever.
      while (h.InFlight() > graph.Holding() && std::chrono::steady_clock::now() < give_up)
        h.Wait(2);
    }
  }
  int StepUntil(const std::function<bool()>& pred, int max = 3000) {
    return StepsUntil(
        pred, [this] { Step(); }, max);
  }
  int Count(RequestType type) {
    const RequestRoute r = RouteOf(type);
    return server().CountOf(r.service, r.code);
  }
  // Facebook ids of FriendsList in order.
  std::vector<std::string> FriendIds() {
    std::vector<std::string> out;
    for (const auto& h : t().globals().FriendsList)
      if (auto* f = dynamic_cast<FriendObject*>(h.get())) out.push_back(f->facebookId);
    return out;
  }
  // Gives null for an id that is not in the list, so callers check the result before reading from
  // it.
  FriendObject* Friend(const std::string& id) {
    for (const auto& h : t().globals().FriendsList)
      if (auto* f = dynamic_cast<FriendObject*>(h.get()); f && f->facebookId == id) return f;
    return nullptr;
  }

  FacebookGraph graph;
  std::unique_ptr<OnlineGame> online;
};

}  // namespace zel::test
