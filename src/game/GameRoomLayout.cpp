/*
 * Drawing helpers shared by the game room: seat colours, sprites cut to a disc, rounded rectangles
 * and sprite sizes with a fallback. They keep no state of their own and work in the canvas's
 * units.
 */
#include "game/GameRoomLayout.h"

#include <algorithm>
#include <cmath>

#include "core/Game.h"
#include "engine/Canvas.h"

namespace zel {

Color SeatColour(int id_player) {
  // The double remainder keeps negative ids in range: -1 gives 3, purple, and 5 gives 1, orange.
  switch (((id_player % 4) + 4) % 4) {
    case 0:
      return Color::Rgb(38, 120, 230);
    case 1:
      return Color::Rgb(245, 140, 30);
    case 2:
      return Color::Rgb(60, 176, 80);
    default:
      return Color::Rgb(140, 70, 200);
  }
}

void DrawSpriteInDisc(Canvas& canvas, const std::string& sprite, double x, double y, double scale,
                      double cx, double cy, double radius, double alpha) {
  if (radius <= 0 || canvas.scale() <= 0) return;
  // One window row in canvas units: at scale 2 a band is 0.5 high.
  const double band = 1 / canvas.scale();
  for (double top = cy - radius; top < cy + radius; top += band) {
    const double mid = std::min(top + band / 2, cy + radius) - cy;
    // Half the disc's width at the middle of the band, by Pythagoras: radius 10 at distance 6
    // gives 8.
    const double half = std::sqrt(std::max(0.0, radius * radius - mid * mid));
    if (half <= 0) continue;
    canvas.SetClip(cx - half, top, 2 * half, band);
    canvas.DrawSprite(sprite, 0, x, y, scale, scale, 0, Color::White(), alpha);
  }
  // Without this, whatever is drawn next would be cut to the last band.
  canvas.ClearClip();
}

void FillRoundRect(Canvas& canvas, double x1, double y1, double x2, double y2, double radius,
                   Color color, double alpha) {
  // Limits the radius to half the shorter side: a 100 by 20 box asked for 30 gets 10.
  radius = std::max(0.0, std::min({radius, (x2 - x1) / 2, (y2 - y1) / 2}));
  // The pieces overlap, which would show through a translucent fill: square it then.
  if (alpha < 1 || radius <= 0) {
    canvas.FillRect(x1, y1, x2, y2, color, alpha);
    return;
  }
  canvas.FillRect(x1 + radius, y1, x2 - radius, y2, color, alpha);
  canvas.FillRect(x1, y1 + radius, x1 + radius, y2 - radius, color, alpha);
  canvas.FillRect(x2 - radius, y1 + radius, x2, y2 - radius, color, alpha);
  canvas.FillCircle(x1 + radius, y1 + radius, radius, color, alpha);
  canvas.FillCircle(x2 - radius, y1 + radius, radius, color, alpha);
  canvas.FillCircle(x1 + radius, y2 - radius, radius, color, alpha);
  canvas.FillCircle(x2 - radius, y2 - radius, radius, color, alpha);
}

void SpriteSizeOr(Game& game, const std::string& sprite, double fallback_w, double fallback_h,
                  double& w, double& h) {
  // No name means no art (a seat before its portrait is chosen): nothing to look up.
  const SpriteInfo* info = sprite.empty() ? nullptr : game.assets.Sprite(sprite);
  w = info ? info->width : fallback_w;
  h = info ? info->height : fallback_h;
}

}  // namespace zel
