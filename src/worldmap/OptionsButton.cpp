#include "worldmap/OptionsButton.h"

#include <cmath>

#include "engine/Canvas.h"

namespace zel {

void OptionsButton::OnCreate() {
  sprite = "spr_options_button";
  depth = 1010;
  screen_fixed = true;
}

void OptionsButton::OnDraw(Canvas& canvas) {
  double py = y + scene().view().y;
  if (game().assets.HasSprite(sprite)) {
    canvas.DrawSprite(sprite, 0, x, py, xscale, yscale, 0, Color::White(), alpha);
    return;
  }
  // A cog: a ring of teeth round a disc with a hole.
  const Color ink = Color::Rgb(46, 56, 92);
  canvas.FillCircle(x, py, 46, ink, alpha);
  for (int i = 0; i < 8; ++i) {
    double a = i * M_PI / 4;
    canvas.FillCircle(x + 40 * std::cos(a), py + 40 * std::sin(a), 12, ink, alpha);
  }
  canvas.FillCircle(x, py, 38, Color::Rgb(255, 250, 236), alpha);
  canvas.FillCircle(x, py, 16, ink, alpha);
}

}  // namespace zel
