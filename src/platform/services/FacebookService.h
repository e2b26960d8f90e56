#pragma once
#include <functional>
#include <string>

namespace zel {

// The social network's login.
class FacebookService {
 public:
  // ok false: the login failed; user_id is then empty.
  using Done = std::function<void(bool ok, std::string user_id)>;

  virtual ~FacebookService() = default;
  // The answer comes later, on the game's thread, or never.
  virtual void Login(Done done) = 0;
  // True also for a login kept from an earlier run.
  virtual bool IsLoggedIn() const = 0;
  // The logged-in user's id; "" when not logged in.
  virtual std::string UserId() const = 0;
  virtual void Logout() = 0;
};

}  // namespace zel
