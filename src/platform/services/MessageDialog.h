#pragma once
#include <string>

namespace zel {

// A system message box with a title, a text and one button to dismiss it.
class MessageDialog {
 public:
  virtual ~MessageDialog() = default;
  virtual void Show(std::string title, std::string text) = 0;
};

}  // namespace zel
