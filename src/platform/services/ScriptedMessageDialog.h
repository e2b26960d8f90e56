/*
 * Records each message box in the order shown instead of displaying it, so a test can read back
 * titles and texts.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/services/MessageDialog.h"

namespace zel {

class ScriptedMessageDialog final : public MessageDialog {
 public:
  struct Shown {
    std::string title;
    std::string text;
  };
  std::vector<Shown> shown;

  void Show(std::string title, std::string text) override {
    shown.push_back({std::move(title), std::move(text)});
  }
};

}  // namespace zel
