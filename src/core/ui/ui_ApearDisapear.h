#pragma once
#include "core/GameObject.h"

namespace zel {

// Fade base for panels: a subclass sets apearAnimation to start fading in (usually from
// alpha 0 at creation) and calls StartFadeOut to go. A subclass that steps calls this
// OnStep too.
class ui_ApearDisapear : public GameObject {
 public:
  bool apearAnimation = false;
  bool disapearAnimation = false;
  double animationSpeed = 2.5;  // alpha per second

  // The alpha moved; a subclass copies it to the parts it owns.
  virtual void OnAlphaChanged() {}
  // The fade-out reached 0; subclasses usually destroy themselves and their parts here.
  virtual void OnFadedOut() {}
  // Stops a fade-in and fades out from the alpha reached so far.
  void StartFadeOut();

  void OnStep() override;
};

}  // namespace zel
