#pragma once
#include "game/GameKeyboard.h"

namespace zel {

// Picks the vowel a seat buys.
class VowelsKeyboard : public GameKeyboard {
 protected:
  std::string Title() const override;
};

}  // namespace zel
