#pragma once
#include <string>

namespace zel {

class Game;

// Analytics go out only where AnalyticsEnabled is 1 (Android and iOS).
void Analytics_Create(Game& game);
void Analytics_SendEvent(Game& game, const std::string& category, const std::string& action);
void Analytics_SendEvent(Game& game, const std::string& category, const std::string& action,
                         const std::string& label, long long value);

}  // namespace zel
