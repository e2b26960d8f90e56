/*
 * Finds where a line of text leaves visible pixels by rendering it off screen and scanning the
 * alpha of the result. The pixel bounds are then converted to scene units and shifted by the
 * style's alignment, so that they relate to the point of drawing. A missing font, a failed SDL
 * call or text without ink, such as spaces, gives the empty box.
 */
#include "engine/TextInk.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Assets.h"

namespace zel {

namespace {
// Pixels at least this opaque count as ink: the soft rim of anti-aliasing does not.
constexpr Uint8 kInkAlpha = 64;
}  // namespace

InkBox MeasureTextInk(Assets& assets, const TextStyle& style, std::string_view text) {
  InkBox box;
  const FontInfo* info = assets.Font(style.font);
  if (!info || text.empty()) return box;
  const std::string line(text);
  // The face is asked for in whole pixels, at least 1: a size of 30.4 is measured at 30, and the
  // factor 30.4 / 30 makes up the difference later.
  const int px = std::max(1, static_cast<int>(std::lround(info->size)));
  TTF_Font* face = assets.Face(style.font, px, line);
  if (!face) return box;
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (!rendered) return box;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!s) return box;
  // The bounds start inside out, so the first inked pixel sets all four, and a max_x still at -1
  // means there was none.
  int min_x = s->w, min_y = s->h, max_x = -1, max_y = -1;
  SDL_LockSurface(s);
  for (int yy = 0; yy < s->h; ++yy) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(yy) * s->pitch;
    for (int xx = 0; xx < s->w; ++xx) {
      // RGBA32 keeps alpha in the fourth byte of a pixel on any byte order.
      if (row[xx * 4 + 3] < kInkAlpha) continue;
      min_x = std::min(min_x, xx);
      max_x = std::max(max_x, xx);
      min_y = std::min(min_y, yy);
      max_y = std::max(max_y, yy);
    }
  }
  SDL_UnlockSurface(s);
  const int line_px_w = s->w;
  SDL_FreeSurface(s);
  if (max_x < 0) return box;
  // The layout of Canvas::DrawText for one line, in unscaled units.
  const double units = info->size / px;
  const double lh = style.line_spacing > 0 ? style.line_spacing : assets.LineHeight(style.font);
  // With a line height of 40 the line's top lies at 0, -20 or -40.
  const double top = style.valign == VAlign::Top      ? 0
                     : style.valign == VAlign::Middle ? -lh / 2
                                                      : -lh;
  const double line_w = line_px_w * units;
  const double left = style.halign == HAlign::Left     ? 0
                      : style.halign == HAlign::Center ? -line_w / 2
                                                       : -line_w;
  const double sx = std::abs(style.xscale), sy = std::abs(style.yscale);
  box.empty = false;
  box.left = (left + min_x * units) * sx;
  // max_x is the last inked column itself, so its far edge is one further: columns 3 to 9 are 7
  // pixels wide.
  box.right = (left + (max_x + 1) * units) * sx;
  box.top = (top + min_y * units) * sy;
  box.bottom = (top + (max_y + 1) * units) * sy;
  return box;
}

}  // namespace zel
