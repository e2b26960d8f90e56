/*
 * Talks to the ad-data server and turns a reply into a presenter with its pictures. A request
 * stores its id, Poll sorts finished transfers into the reply or images, and ParseAdReply starts
 * the image downloads and hands their record to a new presenter. Once OnImage has filled the last
 * picture, the presenter is told to apply them and ResetRequestState frees the exchange. Separate
 * timers drive the repeats for the reply and the images and the check for the special ad. An
 * ObjectIDFromHttpRequest of -1 means that the exchange is free.
 */
#include "ads/ServerAdsController.h"

#include <algorithm>

#include "ads/AfterLevelBanner.h"
#include "ads/ServerAdsData.h"
#include "ads/Server_FullScreenAd.h"
#include "ads/WatchAdLady.h"
#include "core/Globals.h"
#include "engine/Constants.h"

namespace zel {

namespace {
const int kRetryFrames = SecondsToFrames(ServerAdsController::TimeToTrySendRequestAgain);
// A reply with one of these is dropped unread; other codes, such as 401, still have their body
// parsed.
constexpr long kFailureStatuses[] = {400, 403, 404, 408, 500, 501, 502, 503, 504};
}  // namespace

int AdPlatformId(const std::string& os) {
  if (os == "ios") return 2;
  if (os == "windows_phone") return 4;
  return 1;
}

ServerAdsController* ServerAdsController::Of(Game& game) {
  return dynamic_cast<ServerAdsController*>(game.ServerAdsController.get());
}

int IsAfterLevelAdsExists(Game& game) {
  return game.engine.HasCurrentScene() && game.engine.scene().Exists<AfterLevelBanner>() ? 1 : 0;
}

void ServerAdsController::OnCreate() {
  persistent = true;
  visible = false;
  ServerAddress = game().config.build.ads_server_host + "/AdsData/GetAdData.php/";
  PlatformID = AdPlatformId(game().device().Os());
  http_ = std::make_unique<HttpClient>(game().log);
  // The poller holds a bare this, so OnDestroy has to remove it before the object goes.
  poller_ = game().engine.AddPoller([this] { Poll(); });
  // Comes last because it builds its URL from the address and platform and sends it through http_.
  SendApplicationRunRequest();
}

void ServerAdsController::OnDestroy() {
  if (poller_ >= 0) game().engine.RemovePoller(poller_);
  poller_ = -1;
}

bool ServerAdsController::NetworkUp() {
  return game().device().NetworkUp();
}

// The count lives in the file, so it runs on across launches; a missing key reads as 0 and gives
// 1. The new value is returned even when saving fails.
int ServerAdsController::BumpCounter(const char* key) {
  IniFile ini = LoadAdsData(game());
  const int value = static_cast<int>(ini.ReadReal("General", key, 0)) + 1;
  ini.WriteReal("General", key, value);
  SaveAdsData(game(), ini);
  return value;
}

void ServerAdsController::SendApplicationRunRequest() {
  NumberOfApplicationRun = BumpCounter("ApplicationRuns");
  // The reset has to precede StartRequest, or it would wipe the new id and address.
  ResetRequestState();
  StartRequest(AdRequestType::OnRunApplicationRequest, NumberOfApplicationRun);
  RequestSpecialAdDownload = 1;
  SetTimer(kSpecialTimer, kRetryFrames);
}

void ServerAdsController::SendLevelFinishedRequest() {
  // Tested before the counter, so a level finished while a banner exists is not counted.
  if (IsAfterLevelAdsExists(game())) return;
  const int levels = BumpCounter("FinishedLevels");
  ResetRequestState();
  StartRequest(AdRequestType::OnLevelFinishedRequest, levels);
}

void ServerAdsController::SendSpecialAdRequest() {
  ResetRequestState();
  StartRequest(AdRequestType::SpecialAdRequest, NumberOfApplicationRun);
}

void ServerAdsController::StartRequest(AdRequestType type, long long value) {
  const std::string url =
      ServerAddress + "?AdTypeRequest=" + std::to_string(static_cast<int>(type)) +
      "&ApplicationID=" + std::to_string(globals().ApplicationID) +
      "&ValueOfRequest=" + std::to_string(value) + "&PlatfromID=" + std::to_string(PlatformID);
  ObjectIDFromHttpRequest = http_->StartGet(url, kMaxReplyBytes);
  // Kept so that the retry timer can send the same request again.
  LastRequestAddress = url;
  ActualNumberOfTries = 0;
  IsMessageFromServerRecived = 0;
}

// Drops the handle without destroying the presenter, which lives on by itself. The special timer
// is not touched, so a pending special check survives the reset.
void ServerAdsController::ResetRequestState() {
  ActualNumberOfTries = 0;
  IsMessageFromServerRecived = 0;
  ObjectIDFromHttpRequest = -1;
  LastRequestAddress.clear();
  ResultFromServer.clear();
  ActualAdCreated = Handle<Ad_BaseObject>();
  ClearTimer(kRetryTimer);
  ClearTimer(kImageTimer);
}

void ServerAdsController::ScheduleSpecialCheck() {
  if (RequestSpecialAdDownload && !IsSpecialAdDownloaded) SetTimer(kSpecialTimer, 1);
}

void ServerAdsController::Poll() {
  for (const HttpResult& r : http_->Poll()) {
    // A late answer to a request that was replaced also lands in OnImage, where it matches no
    // download and is dropped.
    if (r.id == ObjectIDFromHttpRequest)
      OnHttpReply(r);
    else
      OnImage(r);
  }
}

void ServerAdsController::OnHttpReply(const HttpResult& r) {
  if (r.status < 0) return;
  if (std::find(std::begin(kFailureStatuses), std::end(kFailureStatuses), r.http_status) !=
      std::end(kFailureStatuses))
    return;
  ResultFromServer = r.body;
  ParseAdReply();
}

std::int64_t ServerAdsController::Download(const std::string& url) {
  return http_->StartGet(url, kMaxImageBytes);
}

void ServerAdsController::ParseAdReply() {
  const AdReply reply = DecodeAdReply(ResultFromServer);
  switch (reply.kind) {
    case AdReplyKind::NoAd:
      ResetRequestState();
      ScheduleSpecialCheck();
      return;
    case AdReplyKind::NotJson:
      // Only brings forward a retry that is already pending, whereas missing keys start one.
      if (TimerLeft(kRetryTimer) > 0) SetTimer(kRetryTimer, 1);
      return;
    case AdReplyKind::MissingKeys:
      SetTimer(kRetryTimer, 1);
      return;
    case AdReplyKind::Ad:
      break;
  }
  const AdRecord& ad = reply.record;
  if (IsAdWatched(game(), ad.AdName)) {
    ResetRequestState();
    return;
  }
  auto record = std::make_unique<Ad_Transfer_Object>();
  record->AdID = ad.show_type;
  record->AdAddictionalText = ad.AddictionalText;
  record->AdName = ad.AdName;
  record->AddressUrl = ad.AdUrl;
  record->has_url = true;
  record->AdditionalIntValue = ad.AdditionalIntValue;
  record->ad_image_path = ad.AdImagePath;
  record->ad_image_download = Download(ad.AdImagePath);
  record->pressed_path = ad.ButtonPressed;
  record->released_path = ad.ButtonReleased;
  // An empty path counts as arrived, so RetryMissingImages does not try to fetch it.
  if (ad.ButtonPressed.empty())
    record->IsButtonPressedImage = 1;
  else
    record->pressed_download = Download(ad.ButtonPressed);
  if (ad.ButtonReleased.empty())
    record->IsButtonReleasedImage = 1;
  else
    record->released_download = Download(ad.ButtonReleased);
  LastRequestAddress = ad.AdImagePath;
  IsMessageFromServerRecived = 1;

  RequestAdToCreate = ad.show_type;
  CreateAdPresenter();
  if (Ad_BaseObject* presenter = ActualAdCreated.get()) {
    // The record holds the download ids that OnImage compares. Results are handed out only by
    // Poll, so none is looked up before the presenter has the record.
    presenter->AdDataTransferObject = std::move(record);
    ClearTimer(kRetryTimer);
    SetTimer(kImageTimer, kRetryFrames);
  } else {
    // No presenter for this kind: the downloads run out and are not matched any more.
    ResetRequestState();
  }
  // While a presenter still waits for images the id is not -1 and this check sends nothing;
  // OnImage schedules another when they are in.
  ScheduleSpecialCheck();
}

void ServerAdsController::CreateAdPresenter() {
  Scene& s = scene();
  Ad_BaseObject* made = nullptr;
  switch (RequestAdToCreate) {
    case static_cast<int>(AdShowType::ShowFullScreen):
      made = s.CreateAt<Server_FullScreenAd>(0, 0);
      break;
    case static_cast<int>(AdShowType::ShowLady):
      made = s.CreateAt<WatchAdLady>(0, 0);
      break;
    case static_cast<int>(AdShowType::ShowAfterLevelBanner):
      made = s.CreateAt<AfterLevelBanner>(-1000, -1000);
      break;
    default:
      break;
  }
  ActualAdCreated = Handle<Ad_BaseObject>(made);
  RequestAdToCreate = -1;
}

void ServerAdsController::OnImage(const HttpResult& r) {
  Ad_BaseObject* presenter = ActualAdCreated.get();
  if (!presenter || !presenter->AdDataTransferObject) return;
  Ad_Transfer_Object& rec = *presenter->AdDataTransferObject;
  std::string* name = nullptr;
  int* flag = nullptr;
  if (r.id == rec.ad_image_download) {
    name = &rec.AdImage;
    flag = &rec.IsAdImage;
  } else if (r.id == rec.pressed_download) {
    name = &rec.ButtonPressedImage;
    flag = &rec.IsButtonPressedImage;
  } else if (r.id == rec.released_download) {
    name = &rec.ButtonReleasedImage;
    flag = &rec.IsButtonReleasedImage;
  } else {
    return;
  }
  // A failed or refused download waits for the image timer.
  if (r.status < 0 || r.http_status != 200) return;
  // A fresh number per picture keeps a new ad from reusing the name of one still on screen.
  const std::string picture = "ad_picture_" + std::to_string(++picture_serial_);
  if (!game().assets.AddPicture(picture, r.body)) return;
  if (!name->empty()) game().assets.RemovePicture(*name);
  *name = picture;
  *flag = 1;
  if (!rec.AllImagesArrived()) return;
  presenter->ApplyLoadedImages();
  ResetRequestState();
  ScheduleSpecialCheck();
}

// Every image that has not arrived is fetched again; the download it replaces no longer
// counts when it ends.
void ServerAdsController::RetryMissingImages() {
  Ad_BaseObject* presenter = ActualAdCreated.get();
  if (!presenter || !presenter->AdDataTransferObject) return;
  Ad_Transfer_Object& rec = *presenter->AdDataTransferObject;
  if (!rec.IsAdImage) rec.ad_image_download = Download(rec.ad_image_path);
  if (!rec.IsButtonPressedImage) rec.pressed_download = Download(rec.pressed_path);
  if (!rec.IsButtonReleasedImage) rec.released_download = Download(rec.released_path);
}

void ServerAdsController::OnTimer(int n) {
  switch (n) {
    case kRetryTimer:
      if (IsMessageFromServerRecived) return;
      // Offline rounds count as tries too. The count is shared with the image timer, so tries
      // spent on the reply leave fewer for the images.
      if (ActualNumberOfTries < MaxTriesToAbort) {
        if (NetworkUp())
          ObjectIDFromHttpRequest = http_->StartGet(LastRequestAddress, kMaxReplyBytes);
        ++ActualNumberOfTries;
        SetTimer(kRetryTimer, kRetryFrames);
      } else {
        ObjectIDFromHttpRequest = -1;
        LastRequestAddress.clear();
        ResultFromServer.clear();
      }
      return;
    case kImageTimer:
      // With no tries spent so far, missing images are fetched again after 4 and 8 seconds, and
      // the presenter is ended after 12.
      if (ActualNumberOfTries < MaxTriesToAbort) {
        ++ActualNumberOfTries;
        if (NetworkUp()) RetryMissingImages();
        SetTimer(kImageTimer, kRetryFrames);
      } else {
        // Giving up on the images ends the presenter: none of them can show without its
        // pictures, and a click-through now would reward or open what was never seen.
        if (Ad_BaseObject* presenter = ActualAdCreated.get()) presenter->Destroy();
        ResetRequestState();
      }
      return;
    case kSpecialTimer:
      // Waits for a free exchange, as SendSpecialAdRequest would reset the one under way. The
      // timer is not set again here; ScheduleSpecialCheck does that.
      if (RequestSpecialAdDownload && !IsSpecialAdDownloaded && NetworkUp() &&
          ObjectIDFromHttpRequest == -1) {
        SendSpecialAdRequest();
        // Set on sending, not on arrival, so a special ad that fails to come is not asked for
        // again.
        IsSpecialAdDownloaded = 1;
      }
      return;
    default:
      return;
  }
}

}  // namespace zel
