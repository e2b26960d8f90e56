#pragma once
#include "platform/services/PlatformSignIn.h"

namespace zel {

// The desktop has no game service. The desktop build skips sign-in altogether; should it
// be asked anyway, it answers failure at once.
class DesktopSignIn final : public PlatformSignIn {
 public:
  void SignIn(Done done) override {
    if (done) done(false, {}, {});
  }
  bool IsSignedIn() const override { return false; }
};

}  // namespace zel
