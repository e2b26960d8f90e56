#pragma once
#include "multiplayer/MultiplayerModeButton.h"
#include "online/SignInCallback.h"

namespace zel {

// Web mode: a quick game in a room the game server fills. The player signs in first (at
// once when signed in already); then the search starts.
class WebModeButton : public MultiplayerModeButton, public SignInCaller {
 public:
  static constexpr int kStartGameSearchOp = 1;

  WebModeButton(double px, double py);
  void ChooseWebMode();
  void StartGameSearch();
  void RunCallerEvent(int operation) override;

 protected:
  void Choose() override { ChooseWebMode(); }
  void DrawTexts(Canvas& canvas, double cx, double cy, double s, double a) override;
};

}  // namespace zel
