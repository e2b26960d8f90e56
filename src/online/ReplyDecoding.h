#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace zel {

// What a reply body of the game server turns out to be.
enum class ReplyClass {
  Unusable,  // not JSON, not an object at the top, or an object holding "default"
  Error,     // an ErrorReply: an object holding "error"
  Good,      // any other object: goes to the caller
};

struct DecodedReply {
  ReplyClass kind = ReplyClass::Unusable;
  nlohmann::json value;  // the decoded object; null when Unusable
};

// Decodes a reply body. Never throws, whatever the bytes.
DecodedReply DecodeReply(std::string_view body);

// An ErrorReply whose "error" is 666: the server reports a problem of its own, which the
// player is told about. Every other error value is dropped without a word.
bool IsServerProblem(const nlohmann::json& error_reply);

}  // namespace zel
