#pragma once
#include "platform/services/FacebookService.h"

namespace zel {

// The desktop build skips the social login; asked anyway, it answers failure at once.
class DesktopFacebook final : public FacebookService {
 public:
  void Login(Done done) override {
    if (done) done(false, {});
  }
  bool IsLoggedIn() const override { return false; }
  std::string UserId() const override { return {}; }
  void Logout() override {}
};

}  // namespace zel
