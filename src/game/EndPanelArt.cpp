/*
 * Draws the art and simple shapes of the end panels. The art functions turn a centre or corner
 * into a top-left position for DrawAt, which allows for the sprite's origin. They return false and
 * draw nothing when the art is missing, so a caller can draw something else, such as the plain
 * figure or ribbon below.
 */
#include "game/EndPanelArt.h"

#include "core/Game.h"
#include "game/GameRoomLayout.h"

namespace zel {

namespace {

// The art with its top-left corner at (left, top).
bool DrawAt(Game& game, Canvas& canvas, const std::string& art, double left, double top, double a) {
  const SpriteInfo* info = game.assets.Sprite(art);
  if (!info) return false;
  // A sprite is placed by its origin, so the origin is added to put the corner at (left, top):
  // with an origin of (50, 20), a corner at (100, 100) means drawing at (150, 120).
  canvas.DrawSprite(art, 0, left + info->origin_x, top + info->origin_y, 1, 1, 0, Color::White(),
                    a);
  return true;
}

}  // namespace

bool DrawArtCentred(Game& game, Canvas& canvas, const std::string& art, double cx, double cy,
                    double a) {
  const SpriteInfo* info = game.assets.Sprite(art);
  if (!info) return false;
  // Art of 200 by 100 centred on (360, 640) gets its top-left corner at (260, 590).
  return DrawAt(game, canvas, art, cx - info->width / 2, cy - info->height / 2, a);
}

bool DrawArtBottomLeft(Game& game, Canvas& canvas, const std::string& art, double left,
                       double bottom, double a) {
  const SpriteInfo* info = game.assets.Sprite(art);
  if (!info) return false;
  return DrawAt(game, canvas, art, left, bottom - info->height, a);
}

bool DrawArtBottomRight(Game& game, Canvas& canvas, const std::string& art, double right,
                        double bottom, double a) {
  const SpriteInfo* info = game.assets.Sprite(art);
  if (!info) return false;
  return DrawAt(game, canvas, art, right - info->width, bottom - info->height, a);
}

bool DrawArtTopLeft(Game& game, Canvas& canvas, const std::string& art, double left, double top,
                    double a) {
  return DrawAt(game, canvas, art, left, top, a);
}

void DrawFigure(Canvas& canvas, double cx, double bottom, double height, Color body, double a) {
  const double head = height * 0.16;
  const double shoulders = height * 0.30;
  canvas.FillCircle(cx, bottom - height + head, head, Color::Rgb(255, 214, 170), a);
  // At height 100 the head's radius is 16 and the body is 60 wide, starting 64.8 above `bottom`.
  // It runs 30 below `bottom`, the same as its corner radius, so it is still full width at that
  // line.
  FillRoundRect(canvas, cx - shoulders, bottom - height + 2.2 * head, cx + shoulders,
                bottom + shoulders, shoulders, body, a);
}

void DrawRibbon(Canvas& canvas, double cx, double cy, Color colour, double a) {
  // The tails go first so that the band covers their inner 50 pixels and they seem to come from
  // behind it.
  FillRoundRect(canvas, cx - 300, cy - 30, cx - 200, cy + 50, 16, Color::Rgb(200, 120, 10), a);
  FillRoundRect(canvas, cx + 200, cy - 30, cx + 300, cy + 50, 16, Color::Rgb(200, 120, 10), a);
  FillRoundRect(canvas, cx - 250, cy - 60, cx + 250, cy + 40, 30, Color::White(), a);
  // Inset by 6 on every side, with the corner radius cut from 30 to 26, so the white shape under
  // it shows as a rim.
  FillRoundRect(canvas, cx - 244, cy - 54, cx + 244, cy + 34, 26, colour, a);
}

}  // namespace zel
