#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zel {

// Digests as lower-case hex.
std::string Sha1Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

// Standard alphabet with "=" padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// nullopt for anything that is not exactly that form: a length that is not a multiple of
// four, a character outside the alphabet (whitespace included), or misplaced padding.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace zel
