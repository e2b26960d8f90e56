#include "online/AccountRecord.h"

#include <cmath>
#include <limits>

namespace zel {

namespace {

std::optional<long long> FromText(const std::string& text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::size_t i = 0;
  bool negative = false;
  if (text[0] == '-') {
    negative = true;
    i = 1;
    if (text.size() == 1) return std::nullopt;
  }
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');  // at most 18 digits: no overflow
  }
  return negative ? -value : value;
}

// A whole number in [lo, hi].
std::optional<long long> Field(const nlohmann::json& reply, const char* key, bool accept_text,
                               long long lo, long long hi) {
  auto it = reply.find(key);
  if (it == reply.end()) return std::nullopt;
  auto n = WholeNumber(*it, accept_text);
  if (!n || *n < lo || *n > hi) return std::nullopt;
  return n;
}

}  // namespace

std::optional<long long> WholeNumber(const nlohmann::json& value, bool accept_text) {
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      auto u = value.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
        return std::nullopt;
      return static_cast<long long>(u);
    }
    return value.get<long long>();
  }
  if (value.is_number_float()) {
    double d = value.get<double>();
    // Whole-valued floats such as 1500.0 are what some servers write for numbers.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e15) return std::nullopt;
    return static_cast<long long>(d);
  }
  if (accept_text && value.is_string()) return FromText(value.get<std::string>());
  return std::nullopt;
}

std::optional<AccountRecord> CheckAccountRecord(const nlohmann::json& reply,
                                                int all_worlds_number) {
  if (!reply.is_object()) return std::nullopt;
  AccountRecord r;
  auto result = Field(reply, "result", false, std::numeric_limits<int>::min(),
                      std::numeric_limits<int>::max());
  if (!result) return std::nullopt;
  r.result = static_cast<int>(*result);
  if (!r.has_account()) return r;

  auto name = reply.find("name");
  if (name == reply.end() || !name->is_string()) return std::nullopt;
  r.name = name->get<std::string>();
  if (r.name.size() > kMaxNickBytes) return std::nullopt;
  for (unsigned char c : r.name)
    if (c < 0x20 || c == 0x7f) return std::nullopt;  // control characters have no place in a nick

  auto gender = Field(reply, "gender", true, -1, 2);
  auto avatar = Field(reply, "avatar", true, -1, 9);
  auto score = Field(reply, "score", false, 0, kMaxScore);
  auto world = Field(reply, "world", false, 1, all_worlds_number);
  auto level = Field(reply, "level", false, 0, kMaxLevelId);
  auto transitions = Field(reply, "transitions", false, 0, kMaxTransitions);
  if (!gender || *gender == 0 || !avatar || !score || !world || !level || !transitions)
    return std::nullopt;
  r.gender = static_cast<int>(*gender);
  r.avatar = static_cast<int>(*avatar);
  r.score = *score;
  r.world = static_cast<int>(*world);
  r.level = static_cast<int>(*level);
  r.transitions = static_cast<int>(*transitions);
  return r;
}

}  // namespace zel
