/*
 * Turns loosely typed JSON from the server into checked moves. ReadMoves walks the list,
 * WholeField fetches and bounds one key, and WholeValue does the conversion, so 3, 3.0 and "3" all
 * read alike. A failure travels up as nullopt, which costs ReadMoves the one entry and not the
 * list.
 */
#include "game/MoveRecord.h"

#include <cmath>

namespace zel {

using json = nlohmann::json;

std::optional<long long> WholeValue(const json& v) {
  if (v.is_number_integer()) {
    // Large unsigned values are refused first, as one above the signed range would turn negative
    // in the conversion below.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > (1ULL << 62)) return std::nullopt;
    return v.get<long long>();
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // Past about 9.007e15 a double no longer holds every whole number, and casting NaN or infinity
    // is undefined. So 2.0 gives 2 and 2.5 is refused.
    if (!std::isfinite(d) || std::floor(d) != d || std::fabs(d) > 9.0e15) return std::nullopt;
    return static_cast<long long>(d);
  }
  if (!v.is_string()) return std::nullopt;
  const std::string& s = v.get_ref<const std::string&>();
  const std::size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  // Refuses "" and a lone "-". With at most 18 characters n stays below 10^18, so the loop cannot
  // overflow.
  if (s.size() == start || s.size() > 18) return std::nullopt;
  long long n = 0;
  for (std::size_t i = start; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    n = n * 10 + (s[i] - '0');
  }
  return start ? -n : n;
}

std::optional<long long> WholeField(const json& map, const char* key, long long lo, long long hi) {
  auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  auto n = WholeValue(*it);
  if (!n || *n < lo || *n > hi) return std::nullopt;
  return n;
}

std::optional<std::vector<MoveRecord>> ReadMoves(const json& record) {
  if (!record.is_object()) return std::nullopt;
  auto moves = record.find("moves");
  if (moves == record.end() || !moves->is_array()) return std::nullopt;
  std::vector<MoveRecord> out;
  for (const json& m : *moves) {
    if (!m.is_object()) continue;
    auto id = WholeField(m, "move_id", 1, kMaxMoveId);
    auto turn = WholeField(m, "turn", 0, kMaxOnlineSeats - 1);
    auto state = WholeField(m, "state", -100, 100);
    if (!id || !turn || !state) continue;
    MoveRecord move;
    move.move_id = *id;
    move.turn = static_cast<int>(*turn);
    move.state = static_cast<int>(*state);
    auto result = m.find("action_result");
    if (result != m.end()) move.action_result = *result;
    auto letter = m.find("letter");
    if (letter != m.end() && letter->is_string()) move.letter = letter->get<std::string>();
    out.push_back(std::move(move));
  }
  return out;
}

}  // namespace zel
