#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace zel {

// The deepest nesting of arrays and objects that a saved file or a server reply may hold.
// Our own records are two or three levels deep; anything far deeper is damage or an
// attack, and refusing it while parsing keeps every later walk over the value (dumping
// it, comparing it) shallow.
inline constexpr int kMaxJsonDepth = 64;

// Parses text as one JSON value, refusing it as soon as its nesting passes max_depth.
// nullopt for anything that is not JSON, for trailing bytes after the value and for
// invalid UTF-8 in a string. Never throws, whatever the bytes.
std::optional<nlohmann::json> ParseLimitedJson(std::string_view text,
                                               int max_depth = kMaxJsonDepth);

}  // namespace zel
