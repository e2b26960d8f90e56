#pragma once
#include "online/SignInCallback.h"
#include "online/SignInOverlay.h"

namespace zel {

// The Facebook sign-in object: made at start-up beside Google_Play. For now it carries
// its overlay and callback slot; the sign-in itself, friends and pictures come later.
class Facebook : public SignInOverlay {
 public:
  Facebook() : SignInOverlay(MenuOverlayKind::Facebook) {}

  SignInCallback callback2;  // caller_object2 / caller_event2

  static Facebook* Of(Game& game);
};

}  // namespace zel
