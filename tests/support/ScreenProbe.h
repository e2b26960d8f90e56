#pragma once
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "support/Harness.h"

namespace zel::test {

struct Pixel {
  int r = 0, g = 0, b = 0;
};

// Every pixel of the last drawn frame (of a game that draws every frame) within a scene
// rectangle, row by row.
inline std::vector<Pixel> PixelsIn(TestGame& t, double x1, double y1, double x2, double y2) {
  const View& v = t.game().engine.scene().view();
  const double scale = t.game().engine.window_w() / v.w;
  const int left = std::max(0, static_cast<int>((x1 - v.x) * scale));
  const int top = std::max(0, static_cast<int>((y1 - v.y) * scale));
  const int right = std::min(t.game().engine.window_w(),
                             std::max(left + 1, static_cast<int>((x2 - v.x) * scale)));
  const int bottom =
      std::min(t.game().engine.window_h(), std::max(top + 1, static_cast<int>((y2 - v.y) * scale)));
  if (right <= left || bottom <= top) return {};
  SDL_Rect r{left, top, right - left, bottom - top};
  std::vector<Uint32> raw(static_cast<size_t>(r.w) * r.h);
  SDL_RenderReadPixels(t.canvas()->renderer(), &r, SDL_PIXELFORMAT_RGBA32, raw.data(), r.w * 4);
  std::vector<Pixel> out;
  out.reserve(raw.size());
  for (Uint32 px : raw) {
    const auto* c = reinterpret_cast<const Uint8*>(&px);
    out.push_back({c[0], c[1], c[2]});
  }
  return out;
}

// The colour the last drawn frame shows at a point of the scene.
inline Pixel PixelAt(TestGame& t, double sx, double sy) {
  std::vector<Pixel> one = PixelsIn(t, sx, sy, sx, sy);
  return one.empty() ? Pixel{} : one.front();
}

// Sum of the channel differences: 0 for the same colour, up to 765.
inline int Distance(Pixel a, Pixel b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The largest difference between two pixel lists of one rectangle.
inline int MaxDistance(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
  int worst = a.size() == b.size() ? 0 : 765;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    worst = std::max(worst, Distance(a[i], b[i]));
  return worst;
}

}  // namespace zel::test
