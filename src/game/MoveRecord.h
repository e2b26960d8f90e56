#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace zel {

// One move of an online game as the server reports it back.
struct MoveRecord {
  long long move_id = 0;
  int turn = 0;
  int state = 0;
  nlohmann::json action_result;  // a vowel, an answer, a piece id; as it came
  std::string letter;            // "" when the move names no consonant
};

inline constexpr int kMaxOnlineSeats = 4;
inline constexpr long long kMaxMoveId = 1'000'000;

// A whole number from a JSON number (whole-valued) or a text of digits; nullopt otherwise.
std::optional<long long> WholeValue(const nlohmann::json& value);
// The whole number under a key of a map, when it lies in [lo, hi].
std::optional<long long> WholeField(const nlohmann::json& map, const char* key, long long lo,
                                    long long hi);

// The "moves" of a game record; nullopt when it is missing or no list. An entry whose
// "move_id", "turn" or "state" is not a whole number in range is left out; "letter" -1, ""
// or missing means no consonant.
std::optional<std::vector<MoveRecord>> ReadMoves(const nlohmann::json& record);

}  // namespace zel
