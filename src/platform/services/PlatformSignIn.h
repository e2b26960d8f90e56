#pragma once
#include <functional>
#include <string>

namespace zel {

// The platform's game-service sign-in (the phone's game account).
class PlatformSignIn {
 public:
  // ok false: the sign-in failed; the strings are then empty.
  using Done = std::function<void(bool ok, std::string player_id, std::string player_name)>;

  virtual ~PlatformSignIn() = default;
  // The answer comes later, on the game's thread, or never.
  virtual void SignIn(Done done) = 0;
  virtual bool IsSignedIn() const = 0;
};

}  // namespace zel
