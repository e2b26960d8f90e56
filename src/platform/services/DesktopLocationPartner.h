#pragma once
#include "platform/services/LocationPartner.h"

namespace zel {

// No location partner on the desktop.
class DesktopLocationPartner final : public LocationPartner {
 public:
  void Start() override {}
};

}  // namespace zel
