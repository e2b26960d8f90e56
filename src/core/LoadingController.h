#pragma once
#include "core/GameObject.h"

namespace zel {

// The controller of the Loading scene: start-up, then the sign-in road, then the Logo.
class LoadingController : public GameObject {
 public:
  void OnCreate() override;
  void OnTimer(int n) override;
  // Creates the sign-in objects and starts the sign-in road.
  void StartSignIn();
  // Ends start-up: the Logo scene follows 0.4 s after the last call.
  void FinishLoading();
};

// The black cover the Loading scene opens with.
class EnterLoadingRoomAndroidAnimation : public GameObject {
 public:
  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  double opacity = 1;
};

// Runs LoadingController.FinishLoading when a LoadingController exists.
void FinishLoadingIfLoading(Game& game);

}  // namespace zel
