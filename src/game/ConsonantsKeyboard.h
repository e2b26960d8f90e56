#pragma once
#include "game/GameKeyboard.h"

namespace zel {

// Picks the consonant after a cash or hint piece.
class ConsonantsKeyboard : public GameKeyboard {
 protected:
  std::string Title() const override;
};

}  // namespace zel
