#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zel {

// The game's one logger. Every context owns one; tests read back what was logged.
class Logger {
 public:
  enum class Level { Debug, Info, Warn, Error };

  void Log(Level level, std::string_view message);
  void Debug(std::string_view m) { Log(Level::Debug, m); }
  void Info(std::string_view m) { Log(Level::Info, m); }
  void Warn(std::string_view m) { Log(Level::Warn, m); }
  void Error(std::string_view m) { Log(Level::Error, m); }

  const std::vector<std::string>& Lines() const { return lines_; }
  // Number of logged lines that contain the given text.
  int CountContaining(std::string_view text) const;
  void SetEcho(bool on) { echo_ = on; }

 private:
  std::vector<std::string> lines_;
  bool echo_ = false;
};

}  // namespace zel
