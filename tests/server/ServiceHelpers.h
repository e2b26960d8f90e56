#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace zel::test {

// A text value of a body; "" when it is missing or no text.
inline std::string Text(const nlohmann::json& body, const char* key) {
  auto it = body.find(key);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The platform flag of a body: 1 for iOS, else 0.
inline int Ios(const nlohmann::json& body) {
  auto it = body.find("ios");
  return it != body.end() && it->is_number_integer() && it->get<long long>() == 1 ? 1 : 0;
}

// The refusal every service gives a request it cannot take: an ErrorReply, which the game
// drops without a word.
inline nlohmann::json ErrorReply() {
  return {{"error", 1}};
}

}  // namespace zel::test
