#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t cp);
std::string EncodeUtf8(const std::vector<char32_t>& cps);
// Splits UTF-8 text into its characters, each as its own UTF-8 string.
std::vector<std::string> SplitUtf8Chars(std::string_view text);

}  // namespace zel
