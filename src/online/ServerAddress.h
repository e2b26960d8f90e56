#pragma once
#include <string>
#include <string_view>

namespace zel {

// Whether the game may send requests to this address: https to any host (with the
// certificate checked), plain http only to this machine (127.0.0.0/8, ::1, localhost), so
// a stray http:// setting cannot send a player's data in the clear.
bool IsAllowedServerUrl(std::string_view url);

// The host part of an http(s) address ("" when it has none).
std::string UrlHost(std::string_view url);

}  // namespace zel
