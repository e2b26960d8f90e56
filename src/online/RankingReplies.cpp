#include "online/RankingReplies.h"

#include <limits>

#include "platform/RecordNumber.h"

namespace zel {

namespace {
long long Whole(const nlohmann::json& entry, const char* key, long long fallback) {
  auto it = entry.find(key);
  if (it == entry.end()) return fallback;
  return RecordWholeNumber(*it, std::numeric_limits<long long>::min(),
                           std::numeric_limits<long long>::max())
      .value_or(fallback);
}
}  // namespace

std::optional<std::vector<RankingEntry>> ReadTopScores(const nlohmann::json& reply) {
  if (!reply.is_object()) return std::nullopt;
  auto it = reply.find("scores");
  if (it == reply.end() || !it->is_array()) return std::nullopt;
  std::vector<RankingEntry> out;
  for (const nlohmann::json& e : *it) {
    RankingEntry r;
    if (e.is_object()) {
      if (auto n = e.find("name"); n != e.end()) {
        if (n->is_string())
          r.name = n->get<std::string>();
        else if (n->is_number())
          r.name = n->dump();
      }
      r.score = Whole(e, "score", 0);
      r.gender = static_cast<int>(Whole(e, "gender", -1));
      r.avatar = static_cast<int>(Whole(e, "avatar", -1));
    }
    out.push_back(std::move(r));
  }
  return out;
}

std::optional<long long> ReadRankPosition(const nlohmann::json& reply) {
  if (!reply.is_object()) return std::nullopt;
  auto it = reply.find("pos");
  if (it == reply.end()) return std::nullopt;
  return RecordWholeNumber(*it, 0, std::numeric_limits<long long>::max());
}

}  // namespace zel
