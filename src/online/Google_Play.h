#pragma once
#include <memory>
#include <string>

#include "core/services/ReplyReceiver.h"
#include "online/NickDialog.h"
#include "online/SignInCallback.h"
#include "online/SignInOverlay.h"

namespace zel {

struct AccountRecord;

// Makes sure the player is signed in to the platform's game service and known to the
// game server with a nick, then runs the callback of whoever asked. Looks the account up,
// takes nick and profile from it and merges the stored progress with the local one.
class Google_Play : public SignInOverlay, public ReplyReceiver {
 public:
  enum Operation {
    kEnsureSignedIn = 1,
    kRequestAccount = 2,
    kHandleAccountReply = 3,
    kShowSpinner = 13,
    kHideSpinner = 14,
  };
  static constexpr double kHintSeconds = 2;

  explicit Google_Play(std::shared_ptr<NickDialog> nick_dialog);

  // The callback slot: caller_object -1 / empty handle for none.
  SignInCallback callback;
  int is_logged_in = 0;
  int iosTryToLogin = 0;

  void EnsureSignedIn();
  void RequestAccount();
  void HandleAccountReply();
  using SignInOverlay::HideSpinner;
  using SignInOverlay::ShowSpinner;

  void RunReplyOperation(int operation) override;
  void OnTimer(int n) override;

  // Sets the callback and runs EnsureSignedIn, as the callers do.
  void EnsureSignedInFor(Object* caller, int caller_event);

  // The fixed Game Center hint of a language.
  static const char* GameCenterHint(const std::string& language_code);

  static Google_Play* Of(Game& game);

 protected:
  bool DrawsOverlay() const override { return is_logged_in == 0; }

 private:
  enum Timer { kHintTimer = 0 };
  void OnSignInAnswer(bool ok, const std::string& player_id, const std::string& player_name);
  void ShowGameCenterHintOnce();
  void MergeAccount(const AccountRecord& account);
  bool IsIos() const;
  bool SignInAvailable() const;

  std::shared_ptr<NickDialog> nick_dialog_;
};

}  // namespace zel
