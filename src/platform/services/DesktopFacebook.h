#pragma once
#include "platform/services/FacebookService.h"

namespace zel {

// The desktop build skips the social login; asked anyway, the login fails at once and
// there is no graph.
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
