/*
 * Fetches a profile picture for each record in two timed steps: the graph answer that holds the
 * picture's address, then the picture itself. PollAnswer and PollPicture share one timer, and
 * answer_ and download_ tell which step is running. Both end in EndPicture, whose PictureEnded
 * makes a friend start the next record in FriendsList and makes the current user try to join that
 * list. EndPictureChain sets FriendsLoaded, which JoinFriendsList waits for.
 */
#include "online/FriendObject.h"

#include "engine/Constants.h"
#include "online/CurrentUserObject.h"
#include "online/Facebook.h"
#include "online/ServerAddress.h"

namespace zel {

namespace {

// "picture"/"data"/"url" of a graph answer, "" when it has none.
std::string PictureUrl(const Record& answer) {
  auto pic = answer.find("picture");
  if (pic == answer.end() || !pic->is_object()) return {};
  auto data = pic->find("data");
  if (data == pic->end() || !data->is_object()) return {};
  auto url = data->find("url");
  return url != data->end() && url->is_string() ? url->get<std::string>() : std::string();
}

int PollsInLimit() {
  // 10 / 0.25 gives 40 looks. Each step counts from 0, so one slow record can hold up the chain
  // for about 20 seconds.
  return static_cast<int>(FriendObject::kStepLimitSeconds / FriendObject::kPollSeconds);
}

}  // namespace

std::string FriendObject::PictureName(const std::string& facebook_id) {
  return "fb_picture_" + facebook_id;
}

void FriendObject::OnCreate() {
  persistent = true;
  visible = false;
}

std::string FriendObject::Fields() const {
  return "picture.type(square).width(" + std::to_string(pictureSize) + ")";
}

void FriendObject::DownloadPicture() {
  Facebook* fb = Facebook::Of(game());
  if (!fb || !IsGraphId(facebookId)) {
    // Merely returning here would stop the chain, and the friends after this one would never be
    // asked.
    EndPicture();
    return;
  }
  answer_ = fb->graph().Request(*game().platform->facebook, facebookId, Fields());
  polls_ = 0;
  SetTimer(kPollTimer, SecondsToFrames(kPollSeconds));
}

void FriendObject::OnTimer(int n) {
  if (n != kPollTimer) return;
  // PollAnswer sets answer_ back to -1 before it starts a download, so the two steps do not
  // overlap.
  if (download_ >= 0)
    PollPicture();
  else if (answer_ >= 0)
    PollAnswer();
}

void FriendObject::PollAnswer() {
  Facebook* fb = Facebook::Of(game());
  std::optional<HttpResult> ended;
  // A request number of 0 is not looked up; it ends the record at the first look.
  if (fb && answer_ > 0) ended = fb->graph().Take(answer_);
  if (!ended) {
    if (fb && answer_ > 0 && ++polls_ < PollsInLimit()) {
      SetTimer(kPollTimer, SecondsToFrames(kPollSeconds));
      return;
    }
    if (fb && answer_ > 0) fb->graph().Cancel(answer_);
    answer_ = -1;
    EndPicture();
    return;
  }
  answer_ = -1;
  const Record answer = GraphClient::AnswerOf(*ended);
  // Done before the address is checked, so the current user's name is taken even when the picture
  // is then refused.
  if (answer.is_object() && answer.contains("picture")) TakeAnswer(answer);
  const std::string url = answer.is_object() ? PictureUrl(answer) : std::string();
  if (url.empty() || !IsAllowedServerUrl(url)) {
    if (!url.empty()) game().log.Info("a friend's picture address was refused: " + UrlHost(url));
    EndPicture();
    return;
  }
  download_ = fb->graph().Download(url);
  imageLoading = 1;
  polls_ = 0;
  SetTimer(kPollTimer, SecondsToFrames(kPollSeconds));
}

void FriendObject::PollPicture() {
  Facebook* fb = Facebook::Of(game());
  std::optional<HttpResult> ended;
  if (fb) ended = fb->graph().Take(download_);
  if (!ended) {
    if (fb && ++polls_ < PollsInLimit()) {
      SetTimer(kPollTimer, SecondsToFrames(kPollSeconds));
      return;
    }
    if (fb) fb->graph().Cancel(download_);
    download_ = -1;
    EndPicture();
    return;
  }
  download_ = -1;
  // friendImage is set only once the picture is registered, so a filled name refers to an existing
  // sprite: id "42" gives "fb_picture_42". A failed download leaves it as it was and still moves
  // the chain on.
  if (ended->status == 0 && ended->http_status == 200 &&
      game().assets.AddPicture(PictureName(facebookId), ended->body)) {
    friendImage = PictureName(facebookId);
    // Rows and seats draw a friend's picture about its centre.
    if (const SpriteInfo* info = game().assets.Sprite(friendImage))
      game().assets.SetPictureOrigin(friendImage, info->width / 2, info->height / 2);
    imageLoaded = 1;
  }
  EndPicture();
}

void FriendObject::EndPicture() {
  ClearTimer(kPollTimer);
  PictureEnded();
}

void FriendObject::LoadNextPicture() {
  auto& list = globals().FriendsList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() != this) continue;
    // Empty handles are passed over. If no later record is left, or this one is not in the list,
    // the chain ends.
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (auto* next = dynamic_cast<FriendObject*>(list[j].get())) {
        next->DownloadPicture();
        return;
      }
    break;
  }
  EndPictureChain(game());
}

void EndPictureChain(Game& game) {
  // Set before the call below, since JoinFriendsList adds the user only when it finds the flag at
  // 1.
  game.globals.FriendsLoaded = 1;
  if (game.engine.HasCurrentScene())
    if (auto* me = game.engine.scene().First<CurrentUserObject>()) me->JoinFriendsList();
}

std::string CurrentUserObject::Fields() const {
  return "name,picture.type(square).width(" + std::to_string(pictureSize) + ")";
}

void CurrentUserObject::TakeAnswer(const Record& answer) {
  auto it = answer.find("name");
  // Without a name in the answer, the player name given at creation stays.
  if (it != answer.end() && it->is_string()) name = it->get<std::string>();
}

void CurrentUserObject::OnTimer(int n) {
  if (n == kJoinTimer)
    JoinFriendsList();
  else
    FriendObject::OnTimer(n);
}

// Called when the user's own picture ends, by the retry timer and by EndPictureChain, in no fixed
// order. The search through the list therefore keeps the user from being added twice, and the user
// may join before the picture has arrived.
void CurrentUserObject::JoinFriendsList() {
  ClearTimer(kJoinTimer);
  auto& list = globals().FriendsList;
  for (const auto& h : list)
    if (h.get() == this) return;
  if (globals().FriendsLoaded == 1) {
    list.emplace_back(this);
    return;
  }
  SetTimer(kJoinTimer, SecondsToFrames(kJoinRetrySeconds));
}

}  // namespace zel
