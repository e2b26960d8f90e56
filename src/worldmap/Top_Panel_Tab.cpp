/*
 * Runs the two tabs below the top bar. A press sets the light targets of both tabs and calls
 * Select, which either slides the open tab menus out or asks the game's menus for the multiplayer
 * one; OnStep then brings each light to its target, and OnDraw blends the lit look over the plain
 * one by that amount. The tabs find each other through the scene at press time and hold no
 * pointers to one another.
 */
#include "worldmap/Top_Panel_Tab.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "core/services/MenuPanels.h"
#include "core/ui/MenuGates.h"
#include "engine/Canvas.h"
#include "worldmap/TopBarLayout.h"

namespace zel {

void Top_Panel_Tab::OnCreate() {
  depth = 1005;
  screen_fixed = true;
  text_ = GetString(game(), text_id_);
  SetHitBox(0, 0, scene().view().w / 2, TabHeight());
}

void Top_Panel_Tab::OnPress(double, double) {
  if (MainMenuControllEnable(game()) != 1) return;
  // Compares the target before the next line raises it; after that line the click would never
  // sound.
  if (pressedAlphaTarget < 1) PlaySound(game(), "ClickSound", 0);
  pressedAlphaTarget = 1;
  // The other tab may not be in the scene, in which case only this one changes.
  if (Top_Panel_Tab* other = OtherTab()) other->pressedAlphaTarget = 0;
  Select();
}

Top_Panel_Tab* SinglePlayerButton::OtherTab() const {
  return scene().First<MultiPlayerButton>();
}

Top_Panel_Tab* MultiPlayerButton::OtherTab() const {
  return scene().First<SinglePlayerButton>();
}

void SinglePlayerButton::SelectSinglePlayer() {
  for (TabMenu* menu : scene().All<TabMenu>()) menu->SlideOutFromTab();
}

void MultiPlayerButton::OpenMultiplayerMenu() {
  game().menus().OpenMultiplayerMenu(game());
}

double Top_Panel_Tab::TabHeight() const {
  const SpriteInfo* info = game().assets.Sprite(sprite);
  return info && info->height > 0 ? info->height : top_bar::kTabHeight;
}

void Top_Panel_Tab::OnStep() {
  // A whole step a frame: the light follows the choice at once.
  const double step = 1;
  // Lights run from 0 to 1, so a step of 1 arrives in one frame; min and max keep a larger step
  // from overshooting.
  if (pressedAlpha < pressedAlphaTarget)
    pressedAlpha = std::min(pressedAlpha + step, pressedAlphaTarget);
  else
    pressedAlpha = std::max(pressedAlpha - step, pressedAlphaTarget);
}

void Top_Panel_Tab::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  double top = v.y + y;
  double w = v.w / 2;
  if (game().assets.HasSprite(sprite)) {
    canvas.DrawSprite(sprite, 0, x, top, 1, 1, 0, Color::White(), alpha);
    // Frame 1 is the lit art, laid over frame 0 and invisible while pressedAlpha is 0.
    canvas.DrawSprite(sprite, 1, x, top, 1, 1, 0, Color::White(), pressedAlpha * alpha);
  } else {
    double h = top_bar::kTabHeight;
    canvas.FillRect(x, top, x + w, top + h, Color::Rgb(36, 62, 128), alpha);
    canvas.FillRect(x, top, x + w, top + h, Color::Rgb(47, 128, 237), pressedAlpha * alpha);
    canvas.FillRect(x + 24, top + h - 10, x + w - 24, top + h - 4, Color::Rgb(255, 190, 40),
                    pressedAlpha * alpha);
    canvas.OutlineRect(x, top, x + w, top + h, 3, Color::Rgb(24, 36, 76), alpha);
  }
  TextStyle style = TextStyle::Centred(kFontText);
  // The text of an unlit tab shows at 0.65 of the tab's alpha, that of a lit one at full.
  style.alpha = alpha * (0.65 + 0.35 * pressedAlpha);
  style.xscale = style.yscale =
      std::min(0.8, BestFitSingleLine(game(), text_, kFontText, w - 40, 1, 0.8));
  canvas.DrawText(style, text_, x + w / 2, top + TabHeight() / 2);
}

}  // namespace zel
