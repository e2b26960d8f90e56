#pragma once
#include <functional>
#include <string>

namespace zel {

// Push-notification registration: the platform hands over the device's token once it has
// one, at any time after Register, or never.
class PushService {
 public:
  using OnToken = std::function<void(std::string token)>;

  virtual ~PushService() = default;
  virtual void Register(OnToken on_token) = 0;
};

}  // namespace zel
