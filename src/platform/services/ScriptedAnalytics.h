#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace zel {

// Analytics for tests: a record of every start and event.
class ScriptedAnalytics final : public AnalyticsService {
 public:
  struct Event {
    std::string category;
    std::string action;
    std::string label;
    long long value = 0;
    // Whether label and value were sent (the four-argument form).
    bool has_label_and_value = false;
  };

  std::vector<std::string> starts;  // tracking ids, one per Start
  std::vector<Event> events;

  void Start(std::string tracking_id) override { starts.push_back(std::move(tracking_id)); }
  void SendEvent(std::string category, std::string action) override {
    events.push_back({std::move(category), std::move(action), {}, 0, false});
  }
  void SendEvent(std::string category, std::string action, std::string label,
                 long long value) override {
    events.push_back({std::move(category), std::move(action), std::move(label), value, true});
  }
};

}  // namespace zel
