/*
 * Gives menu parts their common depth, exit and input test: LeaveScreen only raises a flag, and
 * OnStep then lowers the alpha frame by frame and destroys the part at 0.
 */
#include "multiplayer/MenuScreenPart.h"

#include "core/ui/MenuGates.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerLayout.h"

namespace zel {

void MenuScreenPart::OnCreate() {
  screen_fixed = true;
  depth = mp::kPartDepth;
}

// An override has to call this one, or the part never fades out.
void MenuScreenPart::OnStep() {
  if (!animatingFadeOut) return;
  fadingAlpha = mp::Approach(fadingAlpha, 0, kFadeOutStep);
  if (fadingAlpha <= 0) Destroy();
}

void MenuScreenPart::LeaveScreen() {
  animatingFadeOut = true;
}

double MenuScreenPart::SceneY() const {
  return y + scene().view().y;
}

MultiPlayerMenu* MenuScreenPart::menu() const {
  return scene().First<MultiPlayerMenu>();
}

bool MenuScreenPart::MenuInputOpen() const {
  return !animatingFadeOut && MainMenuControllEnable(game()) == 1;
}

}  // namespace zel
