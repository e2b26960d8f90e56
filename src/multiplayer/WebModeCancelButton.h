#pragma once
#include "multiplayer/MenuCancelButton.h"

namespace zel {

// The cancel button of the web-mode search: the search ends and the room is left.
class WebModeCancelButton : public MenuCancelButton {
 public:
  void CancelSearch();

 protected:
  void Cancel() override { CancelSearch(); }
};

}  // namespace zel
