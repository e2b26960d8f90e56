#pragma once
#include <string>
#include <utility>

#include "platform/services/PushService.h"

namespace zel {

// Push for tests: the token arrives when the test runs Deliver().
class ScriptedPush final : public PushService {
 public:
  int register_calls = 0;

  void Register(OnToken on_token) override {
    ++register_calls;
    on_token_ = std::move(on_token);
  }
  // Hands the token to the latest registration; false when nothing has registered.
  bool Deliver(std::string token) {
    if (!on_token_) return false;
    on_token_(std::move(token));
    return true;
  }

 private:
  OnToken on_token_;
};

}  // namespace zel
