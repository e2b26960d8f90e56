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

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override {
    set_texts.push_back(text);
    text_ = text;
  }
  // The player typed: the field now holds text (ignored while closed).
  void Type(std::string text) {
    if (open_) text_ = std::move(text);
  }
  // The player confirmed the field as it stands; false when closed.
  bool Confirm() {
    if (!open_) return false;
    answers.push_front(text_);
    return Deliver();
  }
  std::vector<std::string> set_texts;  // every text the game put back into the field

 private:
  bool open_ = false;
  std::string text_;
  Done done_;
};

}  // namespace zel
