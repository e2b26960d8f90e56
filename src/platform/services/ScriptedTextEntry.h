#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/TextEntry.h"

namespace zel {

// The keyboard for tests: an open entry is answered when the test runs Deliver(), with
// the next scripted answer (a text, or nullopt for a cancel).
class ScriptedTextEntry final : public TextEntry {
 public:
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> opened_with;  // the initial text of every Open
  int close_calls = 0;

  void Open(std::string initial, Done done) override;
  bool IsOpen() const override { return open_; }
  void Close() override;

  // Answers the open entry when an answer is scripted; false otherwise.
  bool Deliver();

 private:
  bool open_ = false;
  Done done_;
};

}  // namespace zel
