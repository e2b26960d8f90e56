#include "online/ServerAddress.h"

#include <algorithm>
#include <cctype>

namespace zel {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// 127.x.y.z written as four decimal parts.
bool IsLoopbackV4(std::string_view host) {
  int parts = 0;
  std::size_t i = 0;
  while (i <= host.size()) {
    std::size_t j = host.find('.', i);
    if (j == std::string_view::npos) j = host.size();
    std::string_view part = host.substr(i, j - i);
    if (part.empty() || part.size() > 3) return false;
    int value = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255) return false;
    if (parts == 0 && value != 127) return false;
    ++parts;
    i = j + 1;
  }
  return parts == 4;
}

}  // namespace

std::string UrlHost(std::string_view url) {
  std::string lower = Lower(url);
  std::size_t start;
  if (StartsWith(lower, "https://"))
    start = 8;
  else if (StartsWith(lower, "http://"))
    start = 7;
  else
    return "";
  std::string_view rest = std::string_view(lower).substr(start);
  std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  // User information before "@" would let "http://127.0.0.1@evil.example/" pass.
  if (authority.find('@') != std::string_view::npos) return "";
  if (!authority.empty() && authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return "";
    return std::string(authority.substr(0, close + 1));
  }
  return std::string(authority.substr(0, authority.find(':')));
}

bool IsAllowedServerUrl(std::string_view url) {
  std::string lower = Lower(url);
  std::string host = UrlHost(lower);
  if (host.empty()) return false;
  if (StartsWith(lower, "https://")) return true;
  return host == "localhost" || host == "[::1]" || IsLoopbackV4(host);
}

}  // namespace zel
