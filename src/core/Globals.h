#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Record.h"
#include "engine/Handle.h"

namespace zel {

// The game's settings and the run state that the parts of the game hand to each other.
// One instance lives in the game context. The values here are the only defaults: InitGlobals
// puts each back at its step of start-up and sets the ones that come from the build and the
// device (links, display, analytics, server, contest page).
struct Globals {
  // --- fixed settings ---
  int ApplicationID = 14;
  int WaitInPrizeAd = 5;
  int ForAdPrize = 1;
  int NormalMapNumberOfQuestions = 1;
  int MiniBossNumberOfQuestions = 3;
  int BossNumberOfQuestions = 5;
  int TimeOnRoundHotSeat = 45;
  int TimeOnRoundInternet = 45;
  double TimeOnRoundInternetFacebook = 86400;
  double TimeOnRoundInternetFacebookSubstract = 0;
  int BonusCashOnWin = 300;
  int InitialNumberOfTickets = 5;
  int RateAppPanel_FirstAppearAfterLevel = 5;
  int RateAppPanel_ShowFrequency = 5;
  int InitialGender = 2;
  int AdsLadyEnterRatio = 2;
  int ShuffleSentences = 1;
  int AnalyticsEnabled = 0;
  std::string AnalyticsTrackingId_Android;
  std::string AnalyticsTrackingId_iOS;
  int RandomSeed = 1;
  std::string RateUsLink;
  std::string Policy;
  std::string DravoContestEndDate = "2018-04-15 00:00:00";
  int DravoContestEnable = 1;
  std::string DravoContestUrl;
  // Store pages of the options banner's three products.
  std::string promoLinkA, promoLinkB, promoLinkC;
  std::string gameServerUrl;

  // --- display ---
  int DisplayWidth = 480;
  int DisplayHeight = 854;
  int IsTablet = 0;
  double scaleUI = 1;

  // --- run state ---
  std::string LanguageCode = "pl";
  int Sound = 1;
  int Music = 1;
  int PlayNewWorldAnimation = 0;
  int allWorldsNumber = 0;
  int currentBotType = -1;
  std::vector<Record> players;  // SeatEntry records of a multiplayer game
  int MainMenuEnters = -1;
  int OpenRoomWithMultiplayerMenu = 0;
  int IsMultiplayerGameMode = 0;
  int OpenRoomWithFbGames = 0;
  int is_ios = 0;
  std::string googlePlayerName;
  std::string googlePlayerId;
  std::string playerName;
  std::string playerNameTMP;
  int roomIdInternet = -1;
  int InternetMoveId = 1;
  std::string webModeSentence;
  std::string webModeHint;
  int reconectInternetMode = 0;
  std::unique_ptr<Record> reconectData;        // nullptr = none
  std::unique_ptr<Record> http_data_list_tmp;  // nullptr = none
  std::string facebookId;
  std::vector<std::string> facebookUsers;
  std::string device_id = "-1";
  int ignoreGooglePlay = 0;
  int ignoreFacebook = 0;
  int SaveUserProgress = 0;
  // The FriendObject records (their handles), the user's own last.
  std::vector<Handle<Object>> FriendsList;
  int FriendsLoaded = 0;
};

}  // namespace zel
