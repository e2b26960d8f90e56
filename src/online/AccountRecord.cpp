#include "online/AccountRecord.h"

#include <limits>

#include "platform/RecordNumber.h"

namespace zel {

namespace {

// A whole number in [lo, hi]; text only where the record allows numeric text.
std::optional<long long> Field(const nlohmann::json& reply, const char* key, bool accept_text,
                               long long lo, long long hi) {
  auto it = reply.find(key);
  if (it == reply.end()) return std::nullopt;
  return accept_text ? RecordWholeNumber(*it, lo, hi) : RecordWholeNumberNotText(*it, lo, hi);
}

}  // namespace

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
  // An account without a nick is as good as none: the player registers one, since the
  // server takes no upload from an empty nick.
  if (r.name.empty()) {
    r.result = -1;
    return r;
  }

  auto gender = Field(reply, "gender", true, -1, 2);
  auto avatar = Field(reply, "avatar", true, -1, 9);
  auto score = Field(reply, "score", false, 0, kMaxMoney);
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
