/*
 * Sets up the button and asks MainMenuControllEnable twice, for input and again on the click, so a
 * click while the menu is blocked opens no panel.
 */
#include "worldmap/OptionsButton.h"

#include "core/Utilities.h"
#include "core/ui/MenuGates.h"
#include "worldmap/Options_Panel.h"

namespace zel {

void OptionsButton::OnCreate() {
  sprite = "spr_options_button";
  depth = 1010;
  screen_fixed = true;
}

bool OptionsButton::InputAllowed() {
  return MainMenuControllEnable(game()) == 1 && !WebModeSearchRunning(game());
}

void OptionsButton::OnClick() {
  if (MainMenuControllEnable(game()) != 1) return;
  scene().Create<Options_Panel>();
  PlaySound(game(), "ClickSound", 0);
}

}  // namespace zel
