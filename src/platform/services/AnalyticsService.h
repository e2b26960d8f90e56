#pragma once
#include <string>

namespace zel {

// Usage events: category and action, optionally with a label and a value. Nothing comes
// back; a failing service is never seen by the game.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Start(std::string tracking_id) = 0;
  virtual void SendEvent(std::string category, std::string action) = 0;
  virtual void SendEvent(std::string category, std::string action, std::string label,
                         long long value) = 0;
};

}  // namespace zel
