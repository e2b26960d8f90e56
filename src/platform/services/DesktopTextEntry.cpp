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
