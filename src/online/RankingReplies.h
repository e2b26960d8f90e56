#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// One entry of the top scores, in place order (the first is place 1).
struct RankingEntry {
  std::string name;
  long long score = 0;
  int gender = -1;
  int avatar = -1;
};

// The "scores" list of a top-scores reply; nullopt when the reply holds no list. Numbers
// may come as numeric text; a name that is a number becomes its text; a field that is
// neither keeps its default.
std::optional<std::vector<RankingEntry>> ReadTopScores(const nlohmann::json& reply);

// The player's place counted from 0 ("pos"); nullopt unless it is a whole number >= 0
// (as a number or numeric text).
std::optional<long long> ReadRankPosition(const nlohmann::json& reply);

}  // namespace zel
