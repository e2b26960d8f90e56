#pragma once
#include <string>
#include <vector>

namespace zel {

// The social network's login and where its graph answers. The game polls the login status
// after asking for a login; graph requests and picture downloads go over the game's own
// HTTP client to GraphUrl with the access token.
class FacebookService {
 public:
  enum class LoginStatus { Idle, Processing, Authorised, Failed };

  virtual ~FacebookService() = default;
  virtual void Initialise() {}
  // Starts the login dialog; the outcome shows in Status() later.
  virtual void LogIn(const std::vector<std::string>& permissions) = 0;
  // Authorised also for a login kept from an earlier run.
  virtual LoginStatus Status() = 0;
  // The logged-in user's id; "" when not logged in.
  virtual std::string UserId() const = 0;
  // The token graph requests carry. Never logged.
  virtual std::string AccessToken() const = 0;
  // The address graph paths are appended to ("https://.../"); "" when there is no graph.
  virtual std::string GraphUrl() const = 0;
  virtual void Logout() = 0;
};

}  // namespace zel
