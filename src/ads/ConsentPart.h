#pragma once
#include "core/ui/MenuOverlay.h"
#include "core/ui/ui_ApearDisapear.h"

namespace zel {

// A part of the privacy panels: fades in from 0 at 4 alpha a second up to its top alpha and,
// told to close, fades out and goes.
class ConsentPart : public ui_ApearDisapear {
 public:
  static constexpr int kDepth = 3000;
  void OnCreate() override;
  void FadeOutAndClose() { StartFadeOut(); }
  void OnFadedOut() override { Destroy(); }
};

}  // namespace zel
