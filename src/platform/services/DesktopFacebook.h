#pragma once
#include "platform/services/FacebookService.h"

namespace zel {

// No social network on this machine: asked anyway, the login fails at once and there is no
// graph. The desktop program puts a login against its development graph in its place.
class DesktopFacebook final : public FacebookService {
 public:
  void LogIn(const std::vector<std::string>&) override { asked_ = true; }
  LoginStatus Status() override { return asked_ ? LoginStatus::Failed : LoginStatus::Idle; }
  std::string UserId() const override { return {}; }
  std::string AccessToken() const override { return {}; }
  std::string GraphUrl() const override { return {}; }
  void Logout() override { asked_ = false; }

 private:
  bool asked_ = false;
};

}  // namespace zel
