#include "online/ReplyDecoding.h"

namespace zel {

DecodedReply DecodeReply(std::string_view body) {
  DecodedReply out;
  nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), nullptr,
                                                /*allow_exceptions=*/false);
  if (parsed.is_discarded() || !parsed.is_object() || parsed.contains("default")) return out;
  out.kind = parsed.contains("error") ? ReplyClass::Error : ReplyClass::Good;
  out.value = std::move(parsed);
  return out;
}

bool IsServerProblem(const nlohmann::json& error_reply) {
  if (!error_reply.is_object()) return false;
  auto it = error_reply.find("error");
  return it != error_reply.end() && it->is_number() && *it == 666;
}

}  // namespace zel
