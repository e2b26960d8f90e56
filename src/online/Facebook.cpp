/*
 * Signs the player in step by step on timers, then fetches the friends and keeps the list of
 * shared games fresh. EnsureSignedInFor stores the caller; without a player name the work goes to
 * Google_Play first and comes back through RunCallerEvent to StartSignIn. A kept or a newly polled
 * login then reaches SignedIn and FinishSignIn, which runs the callback and starts the downloads.
 * MakeFriends fills the global FriendsList and starts the first picture, after which the records
 * carry the chain on themselves. Separately, Refresh and HandleGamesListReply use
 * tablesMessageRecived to keep a second request from going out while one is open.
 */
#include "online/Facebook.h"

#include "core/Game.h"
#include "core/WorldHelpers.h"
#include "engine/Constants.h"
#include "online/CurrentUserObject.h"
#include "online/FacebookGamesView.h"
#include "online/FriendObject.h"
#include "online/Google_Play.h"
#include "online/NetworkManager.h"
#include "online/PushNotification.h"

namespace zel {

namespace {

using Status = FacebookService::LoginStatus;

void SendWithoutReply(Game& game, RequestType type) {
  NetworkManager* nm = NetworkManager::Of(game);
  if (!nm) return;
  nm->Request(type);
}

}  // namespace

// Null when the slot is empty or holds another type, so callers must check the result.
Facebook* Facebook::Of(Game& game) {
  return dynamic_cast<Facebook*>(game.Facebook.get());
}

void Facebook::OnCreate() {
  SignInOverlay::OnCreate();
  graph_ = std::make_unique<GraphClient>(game().log);
  game().platform->facebook->Initialise();
  SetTimer(kRefreshTimer, SecondsToFrames(downloadFriendsGamesRatio));
}

void Facebook::OnStep() {
  SignInOverlay::OnStep();
  graph_->Poll();
}

void Facebook::EnsureSignedInFor(Object* caller, int caller_event) {
  callback2.caller_object = Handle<Object>(caller);
  callback2.caller_event = caller_event;
  EnsureSignedIn();
}

void Facebook::EnsureSignedIn() {
  if (globals().playerName.empty()) {
    if (Google_Play* gp = Google_Play::Of(game())) gp->EnsureSignedInFor(this, kStartSignIn);
    return;
  }
  StartSignIn();
}

void Facebook::RunCallerEvent(int operation) {
  if (operation == kStartSignIn) StartSignIn();
}

void Facebook::StartSignIn() {
  // 1. The desktop build plays under its fixed identity.
  if (globals().ignoreFacebook) {
    // This path leaves is_logged_in as it is, at first 0, and with 0 Refresh sends nothing. It
    // also skips the link request and the push registration.
    FinishSignIn();
    return;
  }
  ShowSpinner();
  // A login kept from an earlier run needs no dialog.
  if (game().platform->facebook->Status() == Status::Authorised) {
    SignedIn();
    return;
  }
  LogIn();
}

void Facebook::LogIn() {
  game().platform->facebook->LogIn(permissions);
  login_polls_ = 0;
  SetTimer(kLoginTimer, SecondsToFrames(kLoginPollSeconds));
}

void Facebook::PollLogin() {
  switch (game().platform->facebook->Status()) {
    case Status::Authorised:
      SignedIn();
      return;
    case Status::Processing:
    case Status::Idle:
      // 60 / 0.25 gives 240 looks: the first 239 unfinished ones set the timer again and the 240th
      // gives up. Idle counts as unfinished, not as failed.
      if (++login_polls_ < static_cast<int>(kLoginLimitSeconds / kLoginPollSeconds)) {
        SetTimer(kLoginTimer, SecondsToFrames(kLoginPollSeconds));
        return;
      }
      game().log.Info("the Facebook login took too long: it counts as failed");
      HideSpinner();
      return;
    case Status::Failed:
      HideSpinner();
      return;
  }
}

// Every successful sign-in, the kept login included, tells the server the Facebook id: a
// player who signed in to another account on this device since would otherwise keep the
// old link.
void Facebook::SignedIn() {
  const std::string id = game().platform->facebook->UserId();
  if (!IsGraphId(id)) {
    game().log.Warn("the Facebook login named no usable user id: it counts as failed");
    HideSpinner();
    return;
  }
  is_logged_in = 1;
  // The id must be stored before the link request, which is handed only its type, and before
  // FinishSignIn, whose friends download builds its path from it.
  globals().facebookId = id;
  SendWithoutReply(game(), RequestType::LinkFacebook);
  StartPushRegistration();
  FinishSignIn();
  HideSpinner();
}

void Facebook::StartPushRegistration() {
  if (auto* push = dynamic_cast<PushNotification*>(game().PushNotification.get()))
    push->SendDeviceIdWhenReady();
}

void Facebook::FinishSignIn() {
  // The callback runs first, so the caller does not wait for friends or pictures. A repeated
  // sign-in comes through here again; the two calls below return early when their work has already
  // been done or begun.
  callback2.RunAndClear();
  DownloadFriends();
  CreateCurrentUser();
}

void Facebook::DownloadFriends() {
  Globals& g = globals();
  // friends_read_ is also set after a failed or empty answer, so neither is asked for again in
  // this run.
  if (g.FriendsLoaded == 1 || !g.FriendsList.empty() || friends_read_ || friends_request_ > 0)
    return;
  if (!IsGraphId(g.facebookId)) return;
  friends_request_ = graph_->Request(*game().platform->facebook, g.facebookId + "/friends", "");
  friends_polls_ = 0;
  SetTimer(kFriendsTimer, SecondsToFrames(kFriendsPollSeconds));
}

void Facebook::PollFriends() {
  std::optional<HttpResult> ended;
  if (friends_request_ > 0) ended = graph_->Take(friends_request_);
  // No result means the answer is still due, or the request has no number above 0 and is given up
  // at the first look. 10 / 0.2 gives 50, so the 50th empty look cancels the request.
  if (!ended) {
    if (friends_request_ > 0 &&
        ++friends_polls_ < static_cast<int>(kFriendsLimitSeconds / kFriendsPollSeconds)) {
      SetTimer(kFriendsTimer, SecondsToFrames(kFriendsPollSeconds));
      return;
    }
    if (friends_request_ > 0) graph_->Cancel(friends_request_);
    friends_request_ = 0;
    EndFriendsWithoutPictures();
    return;
  }
  friends_request_ = 0;
  const Record answer = GraphClient::AnswerOf(*ended);
  if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array()) {
    EndFriendsWithoutPictures();
    return;
  }
  MakeFriends(answer);
}

// Friends the graph could not tell us: the list goes on without them, so the games list,
// which waits for the pictures, stays usable.
void Facebook::EndFriendsWithoutPictures() {
  game().log.Info("the friends list did not come: playing on without friends' pictures");
  friends_read_ = true;
  EndPictureChain(game());
}

// Makes a record for each entry with a usable id and leaves the others out: ids "12", "a1" and
// "34" give two records, and "12" starts the pictures. A missing name becomes an empty one and
// does not cost the friend its place.
void Facebook::MakeFriends(const Record& answer) {
  friends_read_ = true;
  Globals& g = globals();
  for (const Record& entry : answer["data"]) {
    if (!entry.is_object()) continue;
    auto id = entry.find("id");
    auto name = entry.find("name");
    // An id goes into graph paths later: digits only.
    if (id == entry.end() || !id->is_string() || !IsGraphId(id->get<std::string>())) continue;
    auto* f = scene().Create<FriendObject>();
    f->facebookId = id->get<std::string>();
    f->name = name != entry.end() && name->is_string() ? name->get<std::string>() : "";
    g.FriendsList.emplace_back(f);
  }
  // With no friends there is no picture whose end could close the chain. Unless it is closed here,
  // FriendsLoaded stays unset and the current user's record keeps retrying to join the list.
  if (g.FriendsList.empty()) {
    EndPictureChain(game());
    return;
  }
  // Started only after the loop, because a record finds its successor by its place in FriendsList.
  // A download that ended while the list was still being filled could close the chain too early.
  if (auto* first = dynamic_cast<FriendObject*>(g.FriendsList.front().get()))
    first->DownloadPicture();
}

void Facebook::CreateCurrentUser() {
  if (scene().Exists<CurrentUserObject>()) return;
  auto* me = scene().Create<CurrentUserObject>();
  me->name = globals().playerName;
  me->facebookId = globals().facebookId;
  me->DownloadProfile();
}

void Facebook::RefreshSoon() {
  // This is the same timer as the 10 s rhythm, which therefore starts anew from here. It does not
  // cut short the wait for an open request: Refresh still sends nothing then.
  SetTimer(kRefreshTimer, 1);
}

void Facebook::Refresh() {
  const std::int64_t now = engine().now_micros();
  // The send time is -1 until the first request. With looks every 10 s, those at 10 and 20 s after
  // sending stay blocked, and the first at 30 s or later may send again.
  if (tablesMessageRecived == 0 && refresh_sent_micros_ >= 0 &&
      now - refresh_sent_micros_ >= static_cast<std::int64_t>(kRefreshAnswerLimitSeconds * 1e6))
    tablesMessageRecived = 1;
  if (tablesMessageRecived == 1 && IsCurrentWorldRoom(game()) == 1 && is_logged_in == 1) {
    if (NetworkManager* nm = NetworkManager::Of(game())) {
      // Lowered before the call, so that a reply handled during it could still leave the flag at
      // 1.
      tablesMessageRecived = 0;
      refresh_sent_micros_ = now;
      nm->ListFacebookGames(this, kHandleGamesListReply);
    }
  }
}

void Facebook::RunReplyOperation(int operation) {
  if (operation == kHandleGamesListReply) HandleGamesListReply();
}

void Facebook::HandleGamesListReply() {
  // Raised before anything is checked, so a dropped or invalid list does not block the next
  // refresh.
  tablesMessageRecived = 1;
  Record reply = std::move(http_data);
  http_data = nullptr;
  FacebookGamesView* view = nullptr;
  // The view is an interface outside the Object hierarchy, so every scene object is tried with a
  // cast and the first match gets the list. With no match the reply is dropped.
  for (Object* o : scene().All<Object>())
    if ((view = dynamic_cast<FacebookGamesView*>(o))) break;
  if (!view) return;
  // Only an accepted list resets the count. After three immediate repeats, a further bad list
  // waits for the regular timer.
  if (view->MergeRefreshedList(std::move(reply))) {
    reasks_ = 0;
  } else if (reasks_ < kImmediateReasks) {
    ++reasks_;
    RefreshSoon();
  }
}

void Facebook::OnTimer(int n) {
  switch (n) {
    case kLoginTimer:
      PollLogin();
      break;
    case kFriendsTimer:
      PollFriends();
      break;
    case kRefreshTimer:
      Refresh();
      SetTimer(kRefreshTimer, SecondsToFrames(downloadFriendsGamesRatio));
      break;
    default:
      break;
  }
}

}  // namespace zel
