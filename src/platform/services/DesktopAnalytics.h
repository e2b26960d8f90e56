#pragma once
#include "platform/services/AnalyticsService.h"

namespace zel {

// Analytics are off on the desktop.
class DesktopAnalytics final : public AnalyticsService {
 public:
  void Start(std::string) override {}
  void SendEvent(std::string, std::string) override {}
  void SendEvent(std::string, std::string, std::string, long long) override {}
};

}  // namespace zel
