#pragma once
#include "core/GameObject.h"

namespace zel {

// A small spinner in the middle of the screen while something loads. It fades in at once;
// its owner sets animatingFadeOut, and once the fade-in has finished it fades out and
// destroys itself.
class SmallWaitingSpinner : public GameObject {
 public:
  static constexpr const char* kArt = "spr_ui_waiting_spinner";
  static constexpr double kScale = 0.6;
  static constexpr double kTurnPerSecond = 300;  // degrees, counterclockwise
  static constexpr double kFadeInPerSecond = 4;
  static constexpr double kFadeOutPerSecond = 5;

  bool animatingFadeIn = true;
  bool animatingFadeOut = false;
  double rotation = 0;  // degrees

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
