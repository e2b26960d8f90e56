#pragma once
#include "game/GameKeyboard.h"

namespace zel {

// Types the whole sentence into the board's hidden cells.
class SolvingKeyboard : public GameKeyboard {
 public:
  bool greys_used_letters() const override { return false; }

 protected:
  std::string Title() const override;
};

}  // namespace zel
