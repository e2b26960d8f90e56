#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/services/ReplyReceiver.h"
#include "online/GraphClient.h"
#include "online/SignInCallback.h"
#include "online/SignInOverlay.h"

namespace zel {

// Signs the player in to the social network for the games with friends: makes sure the
// game server knows the player first, logs in, tells the server the Facebook id, starts
// the push registration, runs the callback of whoever asked, and downloads the friends
// with their pictures once a run. Every 10 s while a world map shows it refreshes the list
// of Facebook games.
class Facebook : public SignInOverlay, public SignInCaller, public ReplyReceiver {
 public:
  enum Operation {
    kEnsureSignedIn = 1,
    kStartSignIn = 2,
    kFinishSignIn = 3,
    kLogIn = 4,
    kDownloadFriends = 5,
    kCreateCurrentUser = 6,
    kHandleGamesListReply = 7,
    kStartPushRegistration = 8,
    kShowSpinner = 13,
    kHideSpinner = 14,
  };
  static constexpr double kLoginPollSeconds = 0.25;
  // A login dialog that never ends counts as failed after this long.
  static constexpr double kLoginLimitSeconds = 60;
  static constexpr double kFriendsPollSeconds = 0.2;
  static constexpr double kFriendsLimitSeconds = 10;
  static constexpr double downloadFriendsGamesRatio = 10;
  // A refresh that is never answered (given up, or refused by the server) no longer blocks
  // the refresh for the rest of the run: after this long a new one may go.
  static constexpr double kRefreshAnswerLimitSeconds = 30;
  // Invalid refreshed lists asked again at once, before the 10 s rhythm takes over.
  static constexpr int kImmediateReasks = 3;

  Facebook() : SignInOverlay(MenuOverlayKind::Facebook) {}

  SignInCallback callback2;  // caller_object2 / caller_event2
  std::vector<std::string> permissions = {"public_profile", "user_friends"};
  int is_logged_in = 0;
  int tablesMessageRecived = 1;

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;

  void EnsureSignedIn();
  // Sets the callback and runs EnsureSignedIn, as the callers do.
  void EnsureSignedInFor(Object* caller, int caller_event);
  void StartSignIn();
  void FinishSignIn();
  void LogIn();
  void DownloadFriends();
  void CreateCurrentUser();
  void HandleGamesListReply();
  void StartPushRegistration();
  // The refresh runs on the next frame (a new game, an opened game).
  void RefreshSoon();

  void RunCallerEvent(int operation) override;
  void RunReplyOperation(int operation) override;

  GraphClient& graph() { return *graph_; }

  static Facebook* Of(Game& game);

 protected:
  bool DrawsOverlay() const override { return is_logged_in == 0; }

 private:
  enum Timer { kLoginTimer = 0, kFriendsTimer = 1, kRefreshTimer = 2 };
  void PollLogin();
  void PollFriends();
  void SignedIn();
  void MakeFriends(const Record& answer);
  void EndFriendsWithoutPictures();
  void Refresh();

  std::unique_ptr<GraphClient> graph_;
  int login_polls_ = 0;
  std::int64_t friends_request_ = -1;  // -1: not asked; 0 after the answer was read
  int friends_polls_ = 0;
  bool friends_read_ = false;
  std::int64_t refresh_sent_micros_ = -1;
  int reasks_ = 0;
};

}  // namespace zel
