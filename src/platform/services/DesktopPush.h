#pragma once
#include "platform/services/PushService.h"

namespace zel {

// The desktop has no push service: a token never comes.
class DesktopPush final : public PushService {
 public:
  void Register(OnToken) override {}
};

}  // namespace zel
