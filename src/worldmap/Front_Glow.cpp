/*
 * Draws a glow twice, once at a steady strength and once additively with a pulsing one on top.
 * OnStep moves the pulse between 0 and just over 0.2, which takes about one second each way at 0.2
 * per second.
 */
#include "worldmap/Front_Glow.h"

#include <algorithm>

#include "core/MapScenery.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"

namespace zel {

void Front_Glow::OnCreate() {
  sprite = "spr_level_front_glow";
  depth = MapDepth::FrontGlow;
}

void Front_Glow::OnStep() {
  double step = kPulseSpeed * delta_time_sec(game());
  if (rising) {
    pulse_alpha += step;
    if (pulse_alpha > kPulseTop) rising = false;
  } else {
    pulse_alpha = std::max(pulse_alpha - step, 0.0);
    if (pulse_alpha <= 0) rising = true;
  }
}

void Front_Glow::OnDraw(Canvas& canvas) {
  canvas.DrawSprite(sprite, 0, x, y + 10, xscale, yscale, 0, Color::White(), kBaseAlpha * alpha);
  canvas.SetAdditive(true);
  canvas.DrawSprite(sprite, 0, x, y + 10, xscale, yscale, 0, Color::White(), pulse_alpha * alpha);
  canvas.SetAdditive(false);
}

}  // namespace zel
