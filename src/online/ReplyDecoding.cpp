#include "online/ReplyDecoding.h"

#include "platform/LimitedJson.h"

namespace zel {

DecodedReply DecodeReply(std::string_view body) {
  DecodedReply out;
  // Only an object is a reply: anything else is refused before it is parsed.
  const std::size_t first = body.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos || body[first] != '{') return out;
  // Depth-limited: a body of nested brackets is refused in the first few bytes instead of
  // being built, walked and freed on the game's thread.
  std::optional<nlohmann::json> parsed = ParseLimitedJson(body);
  if (!parsed || !parsed->is_object() || parsed->contains("default")) return out;
  out.kind = parsed->contains("error") ? ReplyClass::Error : ReplyClass::Good;
  out.value = std::move(*parsed);
  return out;
}

bool IsServerProblem(const nlohmann::json& error_reply) {
  if (!error_reply.is_object()) return false;
  auto it = error_reply.find("error");
  return it != error_reply.end() && it->is_number() && *it == 666;
}

}  // namespace zel
