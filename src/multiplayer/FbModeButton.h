#pragma once
#include "multiplayer/MultiplayerModeButton.h"
#include "online/SignInCallback.h"

namespace zel {

// Turn-based games with Facebook friends: signs the player in to the game server and to
// Facebook, then opens the games list.
class FbModeButton : public MultiplayerModeButton, public SignInCaller {
 public:
  static constexpr int kOpenFacebookGames = 1;

  FbModeButton(double px, double py);
  void OnCreate() override;
  void ChooseFacebookMode();
  void OpenFacebookGames();
  void RunCallerEvent(int operation) override;

 protected:
  void Choose() override { ChooseFacebookMode(); }
  void DrawTexts(Canvas& canvas, double cx, double cy, double s, double a) override;
};

}  // namespace zel
