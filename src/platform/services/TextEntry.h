#pragma once
#include <functional>
#include <optional>
#include <string>

namespace zel {

// The on-screen keyboard with a text field.
class TextEntry {
 public:
  // The text the player confirmed, or nullopt when they cancelled.
  using Done = std::function<void(std::optional<std::string> text)>;

  virtual ~TextEntry() = default;
  // Opens the keyboard holding initial. An entry still open is replaced and its callback
  // dropped unanswered.
  virtual void Open(std::string initial, Done done) = 0;
  virtual bool IsOpen() const = 0;
  // The game closes the keyboard itself; the callback is dropped unanswered.
  virtual void Close() = 0;

  // The text in the field while the entry is open: the player's typing shows here before
  // they confirm, and the game may put a corrected text back.
  virtual std::string Text() const { return {}; }
  virtual void SetText(const std::string& /*text*/) {}
};

}  // namespace zel
