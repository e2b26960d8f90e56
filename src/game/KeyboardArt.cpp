/*
 * Colour mixing and plain-shape drawing for keys, plus a helper that draws a sprite if there is
 * one.
 */
#include "game/KeyboardArt.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"

namespace zel {

Color MixColour(Color from, Color to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  // Rounded per channel: from 18 to 38 at t = 0.5 gives 28.
  auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
  return Color::Rgb(mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b));
}

void DrawKeyFace(Canvas& canvas, double x, double y, double w, double h, Color face,
                 double strength, double lit) {
  // At zero strength the face would have the panel's own colour, so nothing needs drawing.
  if (strength <= 0 && lit <= 0) return;
  const double r = std::min(w, h) * 0.22;
  const Color edge = MixColour(kKeyboardPanelColour, kKeyEdgeColour, strength);
  Color body = MixColour(kKeyboardPanelColour, face, strength);
  body = MixColour(body, kKeyLitColour, lit);
  FillRoundRect(canvas, x, y, x + w, y + h, r, edge);
  // Inset by 3 at the top but 6 at the bottom, which leaves a thicker edge below.
  FillRoundRect(canvas, x + 3, y + 3, x + w - 3, y + h - 6, r * 0.8, body);
}

bool DrawArtIfAny(Game& game, Canvas& canvas, const std::string& sprite, double x, double y,
                  double scale, double alpha) {
  if (sprite.empty() || !game.assets.HasSprite(sprite)) return false;
  if (alpha > 0) canvas.DrawSprite(sprite, 0, x, y, scale, scale, 0, Color::White(), alpha);
  return true;
}

}  // namespace zel
