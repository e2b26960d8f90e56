/*
 * Judges a link by its text alone: first the scheme prefix, then each byte; nothing is resolved or
 * opened.
 */
#include "platform/LinkCheck.h"

namespace zel {

namespace {
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}
}  // namespace

bool IsLinkWithScheme(const std::string& url, std::initializer_list<std::string_view> schemes) {
  std::size_t scheme = 0;
  for (std::string_view s : schemes)
    if (StartsWithNoCase(url, s)) scheme = s.size();
  if (scheme == 0 || url.size() == scheme) return false;
  // The cast keeps bytes from 0x80 up, as in UTF-8 text, from turning negative and being refused
  // as control characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

}  // namespace zel
