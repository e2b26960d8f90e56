// The desktop build's Facebook games: its login against the development graph, the
// friends that graph gives the desktop identities, and two desktop windows that start a
// game through the invite panel and play it, all by touches.
#include <thread>

#include "FacebookListTouches.h"
#include "WebGameHarness.h"
#include "app/DevGraphFacebook.h"
#include "app/Wiring.h"
#include "engine/PictureDecode.h"
#include "multiplayer/FriendOnGrid.h"
#include "multiplayer/InviteFriendsPanel.h"
#include "online/Facebook.h"
#include "online/GraphClient.h"
#include "server/DesktopFriends.h"
#include "server/FacebookGraph.h"

namespace zel::test {
namespace {

using json = nlohmann::json;
using Status = FacebookService::LoginStatus;

constexpr const char* kToken = "test-graph-token";

// Waits (in real time, five seconds at most) until a client has nothing on the wire.
void SettleHttp(HttpClient& http, int held = 0) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (http.InFlight() > held && std::chrono::steady_clock::now() < give_up) http.Wait(2);
}

// The development graph as the dev server fills it, on an ephemeral port.
struct DevGraph {
  DevGraph() : server(kWebSalt) {
    SetUpDesktopFriends(graph, server, kToken);
    graph.Start();
    server.Start();
  }
  ~DevGraph() {
    graph.Stop();
    server.Stop();
  }
  FacebookGraph graph;
  GameServer server;
};

// The login reads its status as the game does, a look every 0.25 s, until it settles.
std::vector<Status> LookUntilSettled(DevGraphFacebook& login, int max_looks = 20) {
  std::vector<Status> seen;
  for (int i = 0; i < max_looks; ++i) {
    SettleHttp(login.http());
    seen.push_back(login.Status());
    if (seen.back() != Status::Processing) break;
  }
  return seen;
}

TEST(DesktopFacebookLogin, ProcessingThenAuthorisedAsTheIdentityWithoutLoggingTheToken) {
  DevGraph dev;
  Logger log;
  DevGraphFacebook login(log, {dev.graph.BaseUrl(), "22223", std::string(kToken) + "-22223"});
  EXPECT_EQ(login.Status(), Status::Idle) << "no login kept from an earlier run";
  EXPECT_EQ(login.UserId(), "");
  login.LogIn({"public_profile", "user_friends"});
  const std::vector<Status> seen = LookUntilSettled(login);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen.front(), Status::Processing) << "a login takes a moment";
  EXPECT_EQ(seen.back(), Status::Authorised);
  EXPECT_EQ(login.UserId(), "22223");
  EXPECT_EQ(login.AccessToken(), std::string(kToken) + "-22223");
  EXPECT_EQ(login.GraphUrl(), dev.graph.BaseUrl());
  EXPECT_EQ(login.Status(), Status::Authorised) << "kept for the rest of the run";
  for (const std::string& line : log.Lines())
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST(DesktopFacebookLogin, FailsWithoutAGraphThatKnowsTheIdentity) {
  DevGraph dev;
  const std::string token = std::string(kToken) + "-22222";
  struct Case {
    const char* what;
    DevGraphFacebook::Settings settings;
  };
  const Case cases[] = {
      {"no graph configured", {"", "22222", token}},
      {"nothing listens there", {"http://127.0.0.1:1/graph/", "22222", token}},
      {"a token the graph does not know", {dev.graph.BaseUrl(), "22222", "someone-else"}},
      {"the token of another identity", {dev.graph.BaseUrl(), "22223", token}},
  };
  for (const Case& c : cases) {
    Logger log;
    DevGraphFacebook login(log, c.settings);
    login.LogIn({"public_profile", "user_friends"});
    EXPECT_EQ(LookUntilSettled(login).back(), Status::Failed) << c.what;
    EXPECT_EQ(login.UserId(), "") << c.what;
    EXPECT_EQ(login.AccessToken(), "") << c.what;
    for (const std::string& line : log.Lines())
      EXPECT_EQ(line.find(c.settings.token), std::string::npos) << c.what << ": " << line;
  }
}

// One GET through the game's own HTTP client; the body as JSON (null when it failed).
json GetJson(const std::string& url) {
  Logger log;
  HttpClient http(log);
  const std::int64_t id = http.StartGet(url);
  SettleHttp(http);
  for (const HttpResult& r : http.Poll())
    if (r.id == id) return GraphClient::AnswerOf(r);
  return nullptr;
}

TEST(DesktopFriends, EveryIdentityHasAllTheOthersAsFriendsAndAGameServerAccount) {
  DevGraph dev;
  std::vector<std::string> everyone;
  for (const DesktopFriend& f : DesktopFriends()) everyone.push_back(f.facebook_id);
  int identities = 0;
  for (const DesktopFriend& me : DesktopFriends()) {
    if (me.facebook_id.rfind("2222", 0) != 0) continue;
    ++identities;
    const std::string token = std::string(kToken) + "-" + me.facebook_id;
    EXPECT_EQ(GetJson(GraphClient::Address(dev.graph.BaseUrl(), "me", "", token)).value("id", ""),
              me.facebook_id);
    const json friends =
        GetJson(GraphClient::Address(dev.graph.BaseUrl(), me.facebook_id + "/friends", "", token));
    std::vector<std::string> ids;
    for (const json& f : friends.value("data", json::array())) ids.push_back(f.value("id", ""));
    std::vector<std::string> others = everyone;
    std::erase(others, me.facebook_id);
    std::sort(ids.begin(), ids.end());
    std::sort(others.begin(), others.end());
    EXPECT_EQ(ids, others) << me.facebook_id;
    // The game server knows the identity by its Facebook id, so a game with it can start.
    const auto account = dev.server.FindAccount(me.facebook_id);
    ASSERT_TRUE(account) << me.facebook_id;
    EXPECT_EQ(account->facebook_id, me.facebook_id);
    EXPECT_EQ(account->name, me.nick);
  }
  EXPECT_EQ(identities, 9) << "ZEL_DESKTOP_PLAYER picks one of 1-9";

  // Every one has a portrait that the game's decoder takes, at the size the game asks for.
  const std::string token = std::string(kToken) + "-22222";
  for (const std::string& id : everyone) {
    const json answer = GetJson(GraphClient::Address(
        dev.graph.BaseUrl(), id, "name,picture.type(square).width(200)", token));
    const std::string url = answer["picture"]["data"].value("url", "");
    ASSERT_FALSE(url.empty()) << id;
    Logger log;
    HttpClient http(log);
    const std::int64_t got = http.StartGet(url, GraphClient::kMaxPictureBytes);
    SettleHttp(http);
    std::string bytes;
    for (const HttpResult& r : http.Poll())
      if (r.id == got && r.status == 0 && r.http_status == 200) bytes = r.body;
    int w = 0, h = 0;
    EXPECT_EQ(ReadPictureHeader(bytes, w, h), PictureKind::Png) << id;
    EXPECT_EQ(w, 200) << id;
    EXPECT_EQ(h, 200) << id;
  }
  // A game between two identities, or with a made-up friend, starts on the game server.
  for (const char* other : {"22225", "7000001"}) {
    const json reply =
        ScriptedClient(dev.server.port())
            .Rooms(4, {{"google_id", "22222"}, {"ios", 0}, {"users", {"22222", other}}})
            .json;
    EXPECT_EQ(reply.value("result", -1), 0) << other << " " << reply.dump();
  }
}

// Two desktop windows, DESKTOP2 and DESKTOP3, each signed in to the development graph by
// its own login, as `./run` and `ZEL_DESKTOP_PLAYER=3 ./run` beside it play.
struct DesktopWindows : WebGame {
  DesktopWindows() : WebGame(0) {
    SetUpDesktopFriends(graph, server, kToken);
    graph.Start();
    a = Boot("22222", "DESKTOP2");
    b = Boot("22223", "DESKTOP3");
    for (TestGame* t : {a.get(), b.get()}) Prepare(*t);
  }
  ~DesktopWindows() override {
    a.reset();
    b.reset();
    graph.Stop();
  }

  void WireMore(Game& g, const std::string& id) override {
    g.config.build.desktop_player_id = id;
    g.config.build.desktop_player_name = "DESKTOP" + id.substr(4);
    g.config.build.desktop_graph_url = graph.BaseUrl();
    g.config.build.desktop_graph_token = kToken;
    UseDesktopFacebook(g);
  }
  void Settle(TestGame& t) override {
    WebGame::Settle(t);
    if (Facebook* fb = Facebook::Of(t.game())) SettleHttp(fb->graph().http(), graph.Holding());
    if (auto* login = dynamic_cast<DevGraphFacebook*>(t.game().platform->facebook.get()))
      SettleHttp(login->http());
  }

  // A profile chosen, so the map opens without the new-world animation and takes input.
  void Prepare(TestGame& t) {
    t.game().userPreferences().user_gender = 1;
    t.globals().PlayNewWorldAnimation = 0;
    t.game().engine.GotoScene("world_1");
    Step(2);
    EXPECT_GE(Until([&] { return MainMenuControllEnable(t.game()) == 1; }, 600), 0);
  }

  FacebookGraph graph;
};

TEST(DesktopFacebookGame, TwoWindowsSignInInviteEachOtherAndPlayATurn) {
  DesktopWindows w;
  ASSERT_TRUE(OpenFacebookList(w, *w.a, 1800)) << "signs in, then lists the games";
  Facebook* fb = Facebook::Of(w.a->game());
  EXPECT_EQ(fb->is_logged_in, 1);
  EXPECT_EQ(w.a->globals().facebookId, "22222");
  EXPECT_EQ(w.server.CountOf(kPlayer, 8), 1) << "the sign-in links the Facebook id";
  ASSERT_GE(w.Until([&] { return w.a->globals().FriendsLoaded == 1; }, 1800), 0);
  EXPECT_EQ(w.a->globals().FriendsList.size(), DesktopFriends().size()) << "the others, then me";

  // DESKTOP2 invites DESKTOP3 through the panel.
  InviteFriendsPanel* panel = OpenInvitePanel(w, *w.a);
  ASSERT_NE(panel, nullptr);
  FriendOnGrid* desktop3 = InviteRow(*panel, "22223");
  ASSERT_NE(desktop3, nullptr);
  w.Step(30);
  ASSERT_TRUE(w.a->Screenshot("desktop_facebook_invite_panel"));
  const int room = InviteAndStart(w, *w.a, desktop3);
  ASSERT_GT(room, 0);
  EXPECT_EQ(w.server.RequestsFor(kRooms, 4)[0].json["users"], json::parse(R"(["22222","22223"])"));

  // DESKTOP3 signs in on its own window; its list shows the game by the regular refresh.
  ASSERT_TRUE(OpenFacebookList(w, *w.b, 1800));
  ASSERT_GE(w.Until([&] { return ListRow(*w.b, room) != nullptr && ReadyList(*w.b); }, 900), 0);
  w.Step(30);
  ASSERT_TRUE(w.b->Screenshot("desktop_facebook_games_list"));
  {
    // The row shows DESKTOP2's downloaded portrait (its warm background beside the head)
    // in the first seat's ring, not the default portrait.
    const FbGamesGridObject* row = ListRow(*w.b, room);
    ASSERT_EQ(row->fbImages.size(), 2u);
    EXPECT_NE(row->fbImages[0], w.b->game().ManProfiles.front());
    const double r = row->photoWidth / 2;
    const double cx = row->x + row->firstPhotoX + r;
    const double cy = row->y + SceneOf(*w.b).view().y + 24 + r;
    EXPECT_GT(w.b->Grab().ShareLike(cx - 0.75 * r, cy - 0.4 * r, cx - 0.55 * r, cy - 0.2 * r,
                                    {245, 175, 95}, 60),
              0.5);
  }

  // Both open it and play a turn.
  for (TestGame* t : {w.a.get(), w.b.get()}) {
    w.TapOn(*t, ListRow(*t, room));
    ASSERT_EQ(t->SceneName(), "Level");
    w.Step(2);
  }
  ExpectAgreement(w, 0);
  TestGame& first = *w.a;
  SpinAndPick(w, first, "Z");  // a letter the sentence lacks: the turn passes
  ExpectAgreement(w, 1);
  w.Step(30);
  ASSERT_TRUE(w.b->Screenshot("desktop_facebook_game_room"));
  for (const std::string& line : w.a->game().log.Lines())
    EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

}  // namespace
}  // namespace zel::test
