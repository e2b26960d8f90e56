#include "engine/Logger.h"

#include <cstdio>

namespace zel {

void Logger::Log(Level level, std::string_view message) {
  static constexpr const char* kNames[] = {"debug", "info", "warn", "error"};
  std::string line = std::string(kNames[static_cast<int>(level)]) + ": " + std::string(message);
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  // Keep memory bounded in long desktop sessions; tests never log this much.
  if (lines_.size() > 20000) lines_.erase(lines_.begin(), lines_.begin() + 10000);
  lines_.push_back(std::move(line));
}

int Logger::CountContaining(std::string_view text) const {
  int n = 0;
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace zel
