#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace zel {

// Whether url starts with one of the schemes (lower case, with "://"; compared without case),
// has something after it and holds no space or control character.
bool IsLinkWithScheme(const std::string& url, std::initializer_list<std::string_view> schemes);

}  // namespace zel
