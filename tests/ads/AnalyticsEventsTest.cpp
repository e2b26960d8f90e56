// The game's analytics events, played through by touches on a phone that talks to the
// loopback game server, ad server and social graph.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "AdsFixture.h"
#include "ads/Ad_Panel.h"
#include "ads/Server_FullScreenAd.h"
#include "game/BotRoomFixture.h"
#include "game/ConsonantsKeyboard.h"
#include "multiplayer/FbGamesGrid.h"
#include "multiplayer/FbModeButton.h"
#include "multiplayer/GameRoomTouches.h"
#include "multiplayer/WebModeButton.h"
#include "multiplayer/WebModeCancelButton.h"
#include "online/Facebook.h"
#include "online/NetworkManager.h"
#include "online/RankingPanel.h"
#include "platform/services/ScriptedFacebook.h"
#include "platform/services/ScriptedSignIn.h"
#include "server/FacebookGraph.h"
#include "server/GameServer.h"
#include "support/Pictures.h"
#include "worldmap/CashPanel.h"
#include "worldmap/OptionsButton.h"
#include "worldmap/PlayLevel.h"

namespace zel::test {
namespace {

constexpr const char* kSentence = "ALA MA KOTA";

std::string Describe(const ScriptedAnalytics::Event& e) {
  std::ostringstream out;
  out << e.category << "|" << e.action;
  if (e.has_label_and_value) out << "|" << e.label << "|" << e.value;
  return out.str();
}

std::vector<std::string> Sent(TestGame& t) {
  std::vector<std::string> out;
  for (const auto& e : t.scripted().analytics->events) out.push_back(Describe(e));
  return out;
}

// A Polish phone whose player signs in as ADAM (account at world 1, level 2), has agreed to
// the privacy question before and is on Facebook as 5001. World 1 holds one short sentence
// and its bots solve whenever their turn comes. The ad server has one full-screen ad.
class PhonePlayThrough {
 public:
  PhonePlayThrough() : server("analytics-salt") {
    server.PutAccount(
        "1001", {.name = "ADAM", .gender = 1, .avatar = 0, .score = 500, .world = 1, .level = 2});
    server.Start();
    graph.PutUser("5001", {.name = "Adam Nowak", .picture = QuadrantPng(200)});
    graph.SignIn("token-5001", "5001");
    graph.Start();
    ads.Start();
    ServeAd(ads, 1, "promo");

    const std::filesystem::path data = CopyDataWithoutSentences(scratch_);
    for (int w = 1; w <= 21; ++w) WriteWorldSentences(data, w, "pl", {{kSentence, "ZWIERZĘ"}});
    WriteSolvingBotType(data, BotType::Normal, 1, 1);

    TestGame::Options o;
    o.os = "android";
    o.desktop_build = false;
    o.data_dir = data;
    o.boot = false;
    const std::string game_url = server.BaseUrl(), ads_url = ads.BaseUrl();
    o.wire = [game_url, ads_url](Game& g) {
      g.config.build.progress_salt = "analytics-salt";
      g.config.build.server_host_pl = game_url;
      g.config.build.server_host_other = game_url;
      g.config.build.ads_server_host = ads_url;
      WireDesktop(g);
    };
    t = std::make_unique<TestGame>(o);
    t->scripted().sign_in->answers.push_back(ScriptedSignIn::Answer::Succeed("1001", "Adam"));
    ScriptedFacebook& fb = *t->scripted().facebook;
    fb.user_id = "5001";
    fb.token = "token-5001";
    fb.graph_url = graph.BaseUrl();
    fb.statuses = {FacebookService::LoginStatus::Authorised};
    t->game().Boot();
    UserPreferences& p = t->game().userPreferences();
    p.RODOAccepted = 1;
    t->globals().PlayNewWorldAnimation = 0;
  }
  ~PhonePlayThrough() {
    t.reset();  // the clients go first: nothing waits on the servers any more
    server.Stop();
    graph.Stop();
    ads.Stop();
  }

  // One frame, then the wait (in real time, five seconds at most) until every exchange on
  // the wire has ended, so frame counts do not depend on how fast the machine is.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      t->Frame();
      ScriptedSignIn& sign_in = *t->scripted().sign_in;
      if (sign_in.Waiting() > 0 && !sign_in.answers.empty()) sign_in.Deliver();
      Game& g = t->game();
      std::vector<HttpClient*> clients;
      if (NetworkManager* nm = NetworkManager::Of(g)) clients.push_back(&nm->http());
      if (ServerAdsController* c = ServerAdsController::Of(g)) clients.push_back(&c->http());
      if (Facebook* f = Facebook::Of(g)) clients.push_back(&f->graph().http());
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      for (HttpClient* h : clients)
        while (h->InFlight() > 0 && std::chrono::steady_clock::now() < give_up) h->Wait(2);
    }
  }
  int Until(const std::function<bool()>& pred, int max = 3000) {
    for (int i = 0; i < max; ++i) {
      if (pred()) return i;
      Step();
    }
    return pred() ? max : -1;
  }
  bool MapTakesInput() { return MainMenuControllEnable(t->game()) == 1; }

  GameServer server;
  FacebookGraph graph;
  AdServer ads;
  std::unique_ptr<TestGame> t;

 private:
  ScratchDir scratch_;
};

// A mode button of the menu that has faded in and takes presses (none while one hides).
template <class T>
T* ReadyModeButton(TestGame& t) {
  for (T* b : SceneOf(t).All<T>())
    if (!b->animatingHiding && b->fadingAlpha >= 1) return b;
  return nullptr;
}

// The player spins and names a consonant the sentence lacks until the turn has passed.
void PassTheTurnBySpinning(PhonePlayThrough& p) {
  TestGame& t = *p.t;
  Game_Controller* room = Ctl(t);
  for (int spins = 0; room->turn == 0; ++spins) {
    ASSERT_LT(spins, 5);
    TapOn(t, WhenShown<Spin_Button>(t));
    FlickWheel(t);
    ASSERT_GE(p.Until([&] { return !t.Find<Wheel>() || !t.Find<Wheel>()->active(); }, 1800), 0);
    p.Until([&] { return t.Find<ConsonantsKeyboard>() || room->turn != 0; }, 120);
    if (ConsonantsKeyboard* kb = t.Find<ConsonantsKeyboard>()) {
      ASSERT_GE(p.Until([&] { return !kb->animatingKeyboardSlideIn; }, 120), 0);
      for (ConsonantPanel* key : SceneOf(t).All<ConsonantPanel>())
        if (key->character == "Z") {
          t.Tap(key->x + key->key_w / 2, key->y + key->key_h / 2);
          break;
        }
    }
    p.Until([&] { return room->turn != 0 || t.Find<Spin_Button>(); }, 1800);
  }
}

TEST(AnalyticsEvents, APlayThroughOnAPhoneSendsEveryEventOnceWithItsTexts) {
  PhonePlayThrough p;
  TestGame& t = *p.t;

  // Start-up signs in; the full-screen ad that came meanwhile stands over the first map.
  ASSERT_GE(p.Until([&] { return t.SceneName() == "world_1"; }), 0);
  Server_FullScreenAd* ad = nullptr;
  ASSERT_GE(p.Until([&] { return (ad = t.Find<Server_FullScreenAd>()) && ad->alpha >= 1; }), 0);
  p.Step(60);  // past the map's entry cover
  const View& v = SceneOf(t).view();
  t.Tap(v.x + v.w / 2, v.y + v.h / 2);
  ASSERT_GE(p.Until([&] { return p.MapTakesInput(); }, 120), 0);
  ASSERT_EQ(t.game().userPreferences().currentLevelId, 2) << "the account's progress";

  // A bot solves while the player has passed: the lose panel leads back to the map.
  Level_Button* level = ActiveButton(t);
  ASSERT_NE(level, nullptr);
  t.Tap(level->x, level->y);
  ASSERT_GE(t.RunUntilScene("Level", 120), 0);
  PassTheTurnBySpinning(p);
  Lose_Button* back = nullptr;
  ASSERT_GE(p.Until([&] { return (back = t.Find<Lose_Button>()) != nullptr; }, 600), 0);
  p.Step(40);
  t.Tap(back->x, back->y);
  ASSERT_GE(t.RunUntilScene("world_1", 120), 0);
  ASSERT_GE(p.Until([&] { return p.MapTakesInput(); }, 600), 0);

  // The player wins the same level with hints, which completes it.
  WinTheActiveLevel(t);
  ASSERT_GE(p.Until([&] { return p.MapTakesInput(); }, 600), 0);
  ASSERT_EQ(t.game().userPreferences().currentLevelId, 3);

  // The multiplayer menu: hot seat and back, a web search and its cancel, the Facebook games
  // list and back, then the menu goes.
  OpenMenu(t);
  TapOn(t, t.Find<HotseatButton>());
  ASSERT_GE(p.Until([&] { return SetupSettled(t); }, 240), 0);
  TapOn(t, t.Find<HotseatCancelButton>());
  WebModeButton* web = nullptr;
  ASSERT_GE(p.Until([&] { return (web = ReadyModeButton<WebModeButton>(t)) != nullptr; }, 240), 0);
  TapOn(t, web);
  WebModeCancelButton* cancel = nullptr;
  ASSERT_GE(
      p.Until(
          [&] { return (cancel = t.Find<WebModeCancelButton>()) && cancel->steeringEnabled == 1; },
          240),
      0);
  TapOn(t, cancel);
  FbModeButton* facebook = nullptr;
  ASSERT_GE(p.Until([&] { return (facebook = ReadyModeButton<FbModeButton>(t)) != nullptr; }, 240),
            0);
  TapOn(t, facebook);
  ASSERT_GE(p.Until([&] {
    FbGamesGrid* grid = t.Find<FbGamesGrid>();
    return grid && grid->objectReady == 1 && !grid->sliding_in;
  }),
            0);
  t.Back();
  // The list takes the key itself: the menu stays, back at its mode buttons.
  ASSERT_NE(Menu(t), nullptr);
  EXPECT_EQ(Menu(t)->animatingPanelSlideOut, 0);
  ASSERT_GE(
      p.Until([&] { return ReadyModeButton<FbModeButton>(t) && !t.Find<FbGamesGrid>(); }, 240), 0);
  t.Back();
  ASSERT_GE(p.Until([&] { return !Menu(t) && p.MapTakesInput(); }, 300), 0);

  // The options' promotion banner, then the ranking from the money in the top bar.
  TapOn(t, t.Find<OptionsButton>());
  p.Step(35);
  TapOn(t, t.Find<Ad_Panel>());
  t.Back();
  ASSERT_GE(p.Until([&] { return p.MapTakesInput(); }, 300), 0);
  TapOn(t, t.Find<CashPanel>());
  ASSERT_GE(p.Until([&] { return t.Find<RankingPanel>() != nullptr; }, 300), 0);
  p.Step(60);

  EXPECT_EQ(Sent(t), (std::vector<std::string>{
                         "Inicjalizacja|Inicjalizacja",
                         "Server_Ads_Clicked|promo",
                         "Wygrana bota|Swiat_1|Poziom_2|1",
                         "Ukonczenie poziomu|Swiat_1|Poziom_2|1",
                         "Kolo Zelmory|Rywalizacja",
                         "Kolo Zelmory|Goracy telefon",
                         "Kolo Zelmory|Gra sieciowa",
                         "Gra Facebook|Wejscie",
                         "Kolo Zelmory|Brantovy Klikniecie",
                         "Ranking|Wejscie",
                     }));
  EXPECT_EQ(t.scripted().analytics->starts,
            std::vector<std::string>{t.globals().AnalyticsTrackingId_Android});
}

// The same menus and banner on the desktop build: no start, no event.
TEST(AnalyticsEvents, TheDesktopBuildSendsNothing) {
  TestGame t(MapOptions("pl"));
  EnterWorld(t, 1, 0);
  OpenMenu(t);
  TapOn(t, t.Find<HotseatButton>());
  t.Frame(60);
  t.Back();
  t.Frame(60);
  t.Back();
  ASSERT_GE(t.RunUntil([&] { return MainMenuControllEnable(t.game()) == 1 && !Menu(t); }, 300), 0);
  TapOn(t, t.Find<OptionsButton>());
  t.Frame(35);
  TapOn(t, t.Find<Ad_Panel>());
  EXPECT_TRUE(t.scripted().analytics->events.empty());
  EXPECT_TRUE(t.scripted().analytics->starts.empty());
  EXPECT_EQ(t.device().opened_links, (std::vector<std::string>{t.globals().promoLinkC}));
}

}  // namespace
}  // namespace zel::test
