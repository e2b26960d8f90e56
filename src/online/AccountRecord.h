#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/ProgressBounds.h"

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

// Bounds of the values an account record may carry: those of the saved progress it is
// merged into, and a nick of at most this many bytes.
inline constexpr std::size_t kMaxNickBytes = 64;

// Checks a decoded account reply before anything of it is used: whole numbers in range
// (a world outside 1 .. all_worlds_number would otherwise reach file names and scene
// names), a nick that is text, "gender" and "avatar" as numbers or numeric text. A record
// that fails any check gives nullopt and counts as a failed look-up. A record with
// "result" -1 needs nothing else; one with an empty nick reads as no account (result -1).
std::optional<AccountRecord> CheckAccountRecord(const nlohmann::json& reply, int all_worlds_number);

}  // namespace zel
