#include "core/InitGlobals.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "core/Analytics.h"
#include "core/Display.h"
#include "core/Game.h"
#include "core/Language.h"
#include "core/Names.h"
#include "core/Sentences.h"
#include "core/UserPreferences.h"
#include "core/WorldHelpers.h"
#include "core/services/AdsClient.h"
#include "core/services/ConsentedServices.h"
#include "core/services/OnlineClient.h"
#include "core/services/PushNotifications.h"

namespace zel {

namespace {

const char* ServerFolder(const std::string& lang) {
  if (lang == "pt") return "zelmora_pt/";
  if (lang == "hr") return "zelmora_hr/";
  if (lang == "ru") return "zelmora_ru/";
  return "zelmora/";
}

// The saved data belongs to another language: start over, keeping files that are not
// tied to it (the entry sounds, the ad data).
void WipeAfterLanguageChange(Game& game) {
  game.files.Delete(kCurrentQuestionFile);
  game.files.Delete(kTotalQuestionsFile);
  game.files.Delete(kPreferencesFile);
  for (const auto& f : game.files.List("RandomSentences/*.ini")) game.files.Delete(f);
  game.prefs = std::make_unique<UserPreferences>(game.globals.InitialNumberOfTickets);
  game.prefs->lang = game.globals.LanguageCode;
  game.globals.Sound = game.prefs->sound;
  game.globals.Music = game.prefs->music;
  game.log.Info("language changed to " + game.globals.LanguageCode + ": saved data reset");
}

// Creates a long-lived service object in the current scene; it moves with the scenes.
template <class Service, class Create>
Object* CreateService(Game& game, Service& service, Create create) {
  if (!game.engine.HasCurrentScene()) return nullptr;
  Object* o = (service.*create)(game, game.engine.scene());
  if (o) o->persistent = true;
  return o;
}

// Puts each field back to the value the struct gives it.
template <class... Field>
void Reset(Globals& g, const Globals& defaults, Field Globals::*... fields) {
  ((g.*fields = defaults.*fields), ...);
}

}  // namespace

int ContestEnabledOn(int year, int month, int day) {
  // The contest runs through its last day, 2018-04-15.
  constexpr int kEnd = 2018 * 10000 + 4 * 100 + 15;
  return year * 10000 + month * 100 + day > kEnd ? 0 : 1;
}

void InitGlobals(Game& game) {
  Globals& g = game.globals;
  const Globals defaults;
  const BuildSettings& build = game.config.build;
  Device& device = game.device();

  // the language the game plays in
  SetLanguageCode(game);
  // the fixed settings of the game's rules, and the store and policy pages
  Reset(g, defaults, &Globals::ApplicationID, &Globals::WaitInPrizeAd, &Globals::ForAdPrize,
        &Globals::NormalMapNumberOfQuestions, &Globals::MiniBossNumberOfQuestions,
        &Globals::BossNumberOfQuestions, &Globals::TimeOnRoundHotSeat,
        &Globals::TimeOnRoundInternet, &Globals::TimeOnRoundInternetFacebook,
        &Globals::TimeOnRoundInternetFacebookSubstract, &Globals::BonusCashOnWin,
        &Globals::InitialNumberOfTickets, &Globals::PlayNewWorldAnimation);
  g.RateUsLink = build.rate_us_link;
  g.Policy = build.policy_link;
  g.promoLinkA = build.promo_link_a;
  g.promoLinkB = build.promo_link_b;
  g.promoLinkC = build.promo_link_c;
  // fit the display to the scene (the desktop build always has the phone's 480 x 854)
  int dw = device.IsDesktopBuild() ? 480 : device.DisplayWidth();
  int dh = device.IsDesktopBuild() ? 854 : device.DisplayHeight();
  SetDisplayValues(g, dw, dh);
  // a new random seed every start (tests fix it in the context)
  Reset(g, defaults, &Globals::RandomSeed);
  if (game.config.seed == 0)
    game.random.Reseed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // sound and music on until the preferences say otherwise
  Reset(g, defaults, &Globals::Sound, &Globals::Music);
  // analytics, before the preferences (and so the consent) are known
  g.AnalyticsEnabled = (device.Os() == "android" || device.Os() == "ios") ? 1 : 0;
  g.AnalyticsTrackingId_Android = build.analytics_id;
  g.AnalyticsTrackingId_iOS = build.analytics_id;
  Analytics_Create(game);
  Analytics_SendEvent(game, "Inicjalizacja", "Inicjalizacja");
  // when the rate-app panel first shows and how often after
  Reset(g, defaults, &Globals::RateAppPanel_FirstAppearAfterLevel,
        &Globals::RateAppPanel_ShowFrequency);
  // the bots' names and the portraits
  LoadNames(game);
  LoadPlayerProfiles(game);
  Reset(g, defaults, &Globals::InitialGender);
  // the player's saved preferences
  LoadUserPreferences(game);
  // saved data of another language is wiped. A record that could not be read tells nothing about
  // its language, and wiping would delete it: it stays for the next start, and this run goes on in
  // the device's language.
  if (game.store.IsHeld(kPreferencesFile))
    game.prefs->lang = g.LanguageCode;
  else if (game.prefs->lang != g.LanguageCode)
    WipeAfterLanguageChange(game);
  // a player who never chose a profile sees the new-world animation first
  if (game.prefs->user_gender == -1) g.PlayNewWorldAnimation = 1;
  // the worlds and the bot of the coming game
  g.allWorldsNumber = get_number_of_worlds(game);
  FitProgressToWorlds(game);
  Reset(g, defaults, &Globals::currentBotType, &Globals::ShuffleSentences);
  // the sentences of every world, shuffled and saved
  InitializeSentencesNumberPerCategory(game);
  RandomizeAndSaveAllWorldsSentences(game, game.SentencesNumberPerCategory, 0);
  // no seats of a multiplayer game yet
  Reset(g, defaults, &Globals::players);
  // the ad-data client serves the Polish version only
  if (g.LanguageCode == "pl")
    game.ServerAdsController =
        CreateService(game, game.ads(), &AdsClient::CreateServerAdsController);
  else
    game.ServerAdsController = Handle<Object>();
  // the menus' run state and the online identity, empty until sign-in
  Reset(g, defaults, &Globals::MainMenuEnters, &Globals::AdsLadyEnterRatio,
        &Globals::OpenRoomWithMultiplayerMenu, &Globals::IsMultiplayerGameMode,
        &Globals::OpenRoomWithFbGames);
  g.is_ios = device.Os() == "ios" ? 1 : 0;
  Reset(g, defaults, &Globals::googlePlayerName, &Globals::googlePlayerId, &Globals::playerName,
        &Globals::playerNameTMP, &Globals::roomIdInternet, &Globals::InternetMoveId,
        &Globals::webModeSentence, &Globals::webModeHint, &Globals::ignoreGooglePlay,
        &Globals::ignoreFacebook);
  // the game server of the language
  g.gameServerUrl = (g.LanguageCode == "pl" ? build.server_host_pl : build.server_host_other) +
                    ServerFolder(g.LanguageCode);
  // no online game to resume, no Facebook friends, no device id yet
  Reset(g, defaults, &Globals::reconectInternetMode);
  g.reconectData.reset();
  g.http_data_list_tmp.reset();
  Reset(g, defaults, &Globals::facebookId, &Globals::facebookUsers, &Globals::device_id);
  // the request queue and push notifications
  game.NetworkManager = CreateService(game, game.online(), &OnlineClient::CreateNetworkManager);
  game.PushNotification =
      CreateService(game, game.push_notifications(), &PushNotifications::CreatePushNotification);
  // the desktop build plays under a fixed test identity and skips the platform sign-in;
  // it signs in to Facebook only where a development graph stands in for it
  if (device.IsDesktopBuild()) {
    g.googlePlayerId = build.desktop_player_id;
    g.playerName = build.desktop_player_name;
    g.facebookId = build.desktop_player_id;
    g.ignoreGooglePlay = 1;
    g.ignoreFacebook = build.desktop_graph_url.empty() ? 1 : 0;
  }
  // the preferences as start-up left them
  SaveUserPreferences(game);
  // no progress to upload, no friends loaded
  Reset(g, defaults, &Globals::SaveUserProgress, &Globals::FriendsList, &Globals::FriendsLoaded);
  // the partner contest, open through its last day
  Reset(g, defaults, &Globals::DravoContestEndDate);
  g.DravoContestUrl = build.contest_link;
  std::tm now = device.LocalNow();
  g.DravoContestEnable = ContestEnabledOn(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
  // the services the player consented to
  if (game.prefs->RODOAccepted == 1) game.consented_services().StartConsentedServices(game);
}

}  // namespace zel
