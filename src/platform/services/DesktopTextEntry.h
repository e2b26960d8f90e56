#pragma once
#include <optional>
#include <string>

#include "platform/services/TextEntry.h"

namespace zel {

// The desktop's stand-in for the on-screen keyboard: the engine feeds it what the player
// typed into the window.
class DesktopTextEntry final : public TextEntry {
 public:
  void Open(std::string initial, Done done) override;
  bool IsOpen() const override { return open_; }
  void Close() override;

  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

  // Typed text (UTF-8) joins the field's end; nothing when closed.
  void Type(const std::string& utf8);
  // Removes the field's last character (not byte); nothing when closed or empty.
  void Backspace();
  // The player confirmed the field as it stands.
  void Confirm() { Feed(text_); }
  // The player confirmed text: the entry closes and answers it. Nothing when closed.
  void Feed(std::string text);
  // The player cancelled: the entry closes and answers nullopt. Nothing when closed.
  void Cancel();

 private:
  void Finish(std::optional<std::string> answer);

  bool open_ = false;
  std::string text_;
  Done done_;
};

}  // namespace zel
