#pragma once
#include <string>

#include "engine/Logger.h"
#include "platform/services/MessageDialog.h"

namespace zel {

// The desktop build has no system dialog of its own; the message goes to the log, where a
// developer running the build sees it.
class DesktopMessageDialog final : public MessageDialog {
 public:
  explicit DesktopMessageDialog(Logger* log) : log_(log) {}
  void Show(std::string title, std::string text) override {
    if (log_) log_->Info("dialog: " + title + ": " + text);
  }

 private:
  Logger* log_;
};

}  // namespace zel
