#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "ads/AdRecord.h"
#include "core/GameObject.h"
#include "engine/Handle.h"
#include "online/HttpClient.h"

namespace zel {

class Ad_BaseObject;

// The ad-data platform id ("PlatfromID"): 1 Android and every system not named, 2 iOS,
// 4 Windows Phone.
int AdPlatformId(const std::string& os);

// The client of the ad-data server (Polish version only): asks for an ad at start, at every
// game-room entry and once more per run, drops ads the player clicked through, downloads
// the ad's images and creates the presenter the ad asks for. One exchange at a time; it
// lives for the whole run.
class ServerAdsController : public GameObject {
 public:
  static ServerAdsController* Of(Game& game);

  static constexpr int MaxTriesToAbort = 2;
  static constexpr double TimeToTrySendRequestAgain = 4;
  // Ad images are pictures of a few hundred pixels; nothing this large is one.
  static constexpr std::size_t kMaxImageBytes = 4u << 20;
  static constexpr std::size_t kMaxReplyBytes = 64u << 10;

  std::string ServerAddress;
  int PlatformID = 1;

  std::int64_t ObjectIDFromHttpRequest = -1;
  std::string LastRequestAddress;
  std::string ResultFromServer;
  int ActualNumberOfTries = 0;
  int IsMessageFromServerRecived = 0;
  int RequestAdToCreate = -1;
  Handle<Ad_BaseObject> ActualAdCreated;
  int RequestSpecialAdDownload = 0, IsSpecialAdDownloaded = 0;
  int NumberOfApplicationRun = 0;

  void SendApplicationRunRequest();
  void SendLevelFinishedRequest();
  void SendSpecialAdRequest();
  void ResetRequestState();
  void CreateAdPresenter();
  void ParseAdReply();

  HttpClient& http() { return *http_; }

  void OnCreate() override;
  void OnDestroy() override;
  void OnTimer(int n) override;

 private:
  enum Timer { kRetryTimer = 0, kImageTimer = 1, kSpecialTimer = 2 };
  void StartRequest(AdRequestType type, long long value);
  int BumpCounter(const char* key);
  void Poll();
  void OnHttpReply(const HttpResult& r);
  void OnImage(const HttpResult& r);
  std::int64_t Download(const std::string& url);
  void RetryMissingImages();
  void ScheduleSpecialCheck();
  bool NetworkUp();

  std::unique_ptr<HttpClient> http_;
  int poller_ = -1;
  std::uint64_t picture_serial_ = 0;
};

// 1 while an after-level banner exists.
int IsAfterLevelAdsExists(Game& game);

}  // namespace zel
