/*
 * Swaps sprite between two art names on press and release; buttonSprite, settled at creation, is
 * the way back.
 */
#include "core/ui/SwitchableSpriteButton.h"

namespace zel {

void SwitchableSpriteButton::OnCreate() {
  if (buttonSprite.empty()) buttonSprite = sprite;
  sprite = buttonSprite;
}

void SwitchableSpriteButton::ShowPressed() {
  if (!pressedSprite.empty()) sprite = pressedSprite;
}

void SwitchableSpriteButton::ShowReleased() {
  sprite = buttonSprite;
}

}  // namespace zel
