#include "platform/services/DesktopTextEntry.h"

namespace zel {

void DesktopTextEntry::Open(std::string initial, Done done) {
  open_ = true;
  text_ = std::move(initial);
  done_ = std::move(done);
}

void DesktopTextEntry::Close() {
  open_ = false;
  done_ = nullptr;
}

void DesktopTextEntry::Type(const std::string& utf8) {
  if (open_) text_ += utf8;
}

void DesktopTextEntry::Backspace() {
  if (!open_ || text_.empty()) return;
  // Drop continuation bytes first, then the lead byte of the last character.
  std::size_t n = text_.size();
  while (n > 0 && (static_cast<unsigned char>(text_[n - 1]) & 0xC0) == 0x80) --n;
  text_.resize(n > 0 ? n - 1 : 0);
}

void DesktopTextEntry::Feed(std::string text) {
  if (!open_) return;
  text_ = text;
  Finish(std::move(text));
}

void DesktopTextEntry::Cancel() {
  if (open_) Finish(std::nullopt);
}

void DesktopTextEntry::Finish(std::optional<std::string> answer) {
  // Closed before the callback runs, so the callback may open the entry again.
  Done done = std::move(done_);
  done_ = nullptr;
  open_ = false;
  if (done) done(std::move(answer));
}

}  // namespace zel
