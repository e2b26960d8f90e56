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

}  // namespace

int ContestEnabledOn(int year, int month, int day) {
  // The contest runs through its last day, 2018-04-15.
  constexpr int kEnd = 2018 * 10000 + 4 * 100 + 15;
  return year * 10000 + month * 100 + day > kEnd ? 0 : 1;
}

void InitGlobals(Game& game) {
  Globals& g = game.globals;
  const BuildSettings& build = game.config.build;
  Device& device = game.device();

  // 1.
  SetLanguageCode(game);
  // 2. Fixed settings.
  g.ApplicationID = 14;
  g.WaitInPrizeAd = 5;
  g.ForAdPrize = 1;
  g.NormalMapNumberOfQuestions = 1;
  g.MiniBossNumberOfQuestions = 3;
  g.BossNumberOfQuestions = 5;
  g.TimeOnRoundHotSeat = 45;
  g.TimeOnRoundInternet = 45;
  g.TimeOnRoundInternetFacebook = 86400;
  g.TimeOnRoundInternetFacebookSubstract = 0;
  g.BonusCashOnWin = 300;
  g.InitialNumberOfTickets = 5;
  g.PlayNewWorldAnimation = 0;
  g.RateUsLink = build.rate_us_link;
  g.Policy = build.policy_link;
  // 3. Display.
  int dw = device.IsDesktopBuild() ? 480 : device.DisplayWidth();
  int dh = device.IsDesktopBuild() ? 854 : device.DisplayHeight();
  SetDisplayValues(g, dw, dh);
  // 4. A new seed every start (tests fix it in the context).
  g.RandomSeed = 1;
  if (game.config.seed == 0)
    game.random.Reseed(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // 5.
  g.Sound = 1;
  g.Music = 1;
  // 6. Analytics, before the preferences (and so the consent) are known.
  g.AnalyticsEnabled = (device.Os() == "android" || device.Os() == "ios") ? 1 : 0;
  g.AnalyticsTrackingId_Android = build.analytics_id;
  g.AnalyticsTrackingId_iOS = build.analytics_id;
  Analytics_Create(game);
  Analytics_SendEvent(game, "Inicjalizacja", "Inicjalizacja");
  // 7.
  g.RateAppPanel_FirstAppearAfterLevel = 5;
  g.RateAppPanel_ShowFrequency = 5;
  // 8.
  LoadNames(game);
  LoadPlayerProfiles(game);
  g.InitialGender = 2;
  // 9.
  LoadUserPreferences(game);
  // 10.
  if (game.prefs->lang != g.LanguageCode) WipeAfterLanguageChange(game);
  // 11.
  if (game.prefs->user_gender == -1) g.PlayNewWorldAnimation = 1;
  // 12.
  g.allWorldsNumber = get_number_of_worlds(game);
  g.currentBotType = -1;
  g.ShuffleSentences = 1;
  // 13.
  InitializeSentencesNumberPerCategory(game);
  RandomizeAndSaveAllWorldsSentences(game, game.SentencesNumberPerCategory, 0);
  // 14.
  g.players.clear();
  // 15. The ad-data client serves the Polish version only.
  if (g.LanguageCode == "pl")
    game.ServerAdsController =
        CreateService(game, game.ads(), &AdsClient::CreateServerAdsController);
  else
    game.ServerAdsController = Handle<Object>();
  // 16.
  g.MainMenuEnters = -1;
  g.AdsLadyEnterRatio = 2;
  g.OpenRoomWithMultiplayerMenu = 0;
  g.IsMultiplayerGameMode = 0;
  g.OpenRoomWithFbGames = 0;
  g.is_ios = device.Os() == "ios" ? 1 : 0;
  g.googlePlayerName.clear();
  g.googlePlayerId.clear();
  g.playerName.clear();
  g.playerNameTMP.clear();
  g.roomIdInternet = -1;
  g.InternetMoveId = 1;
  g.webModeSentence.clear();
  g.webModeHint.clear();
  g.ignoreGooglePlay = 0;
  g.ignoreFacebook = 0;
  // 17.
  g.gameServerUrl = (g.LanguageCode == "pl" ? build.server_host_pl : build.server_host_other) +
                    ServerFolder(g.LanguageCode);
  // 18.
  g.reconectInternetMode = 0;
  g.reconectData = nullptr;
  g.http_data_list_tmp = nullptr;
  g.facebookId.clear();
  g.facebookUsers.clear();
  g.device_id = "-1";
  // 19.
  game.NetworkManager = CreateService(game, game.online(), &OnlineClient::CreateNetworkManager);
  game.PushNotification =
      CreateService(game, game.push_notifications(), &PushNotifications::CreatePushNotification);
  // 20. The desktop build plays under a fixed test identity and skips both sign-ins.
  if (device.IsDesktopBuild()) {
    g.googlePlayerId = kDesktopPlayerId;
    g.playerName = kDesktopPlayerName;
    g.facebookId = kDesktopPlayerId;
    g.ignoreGooglePlay = 1;
    g.ignoreFacebook = 1;
  }
  // 21.
  SaveUserPreferences(game);
  // 22.
  g.SaveUserProgress = 0;
  g.FriendsList.clear();
  g.FriendsLoaded = 0;
  // 23.
  g.DravoContestEndDate = "2018-04-15 00:00:00";
  g.DravoContestUrl = build.contest_link;
  std::tm now = device.LocalNow();
  g.DravoContestEnable = ContestEnabledOn(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
  // 24.
  if (game.prefs->RODOAccepted == 1) game.consented_services().StartConsentedServices(game);
}

}  // namespace zel
