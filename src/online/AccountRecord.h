#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zel {

// The reply of the account look-up, checked.
struct AccountRecord {
  int result = 0;  // -1: the server holds no account for this player id
  std::string name;
  int gender = -1;  // GenderCode: 1 man, 2 woman, -1 not chosen yet
  int avatar = -1;  // portrait index 0..9, -1 not chosen yet
  long long score = 0;
  int world = 1;
  int level = 0;
  int transitions = 0;

  bool has_account() const { return result != -1; }
};

// Bounds of the values an account record may carry.
inline constexpr std::size_t kMaxNickBytes = 64;
inline constexpr long long kMaxScore = 1'000'000'000'000LL;
inline constexpr int kMaxLevelId = 999;
inline constexpr int kMaxTransitions = 999;

// Checks a decoded account reply before anything of it is used: whole numbers in range
// (a world outside 1 .. all_worlds_number would otherwise reach file names and scene
// names), a nick that is text, "gender" and "avatar" as numbers or numeric text. A record
// that fails any check gives nullopt and counts as a failed look-up. A record with
// "result" -1 needs nothing else.
std::optional<AccountRecord> CheckAccountRecord(const nlohmann::json& reply, int all_worlds_number);

// A whole number from a JSON number or from numeric text ("3", "-1"); nullopt for anything
// else (fractions, exponents, other text, out of the long long range).
std::optional<long long> WholeNumber(const nlohmann::json& value, bool accept_text);

}  // namespace zel
