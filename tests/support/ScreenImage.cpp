/*
 * Reads a rendered frame into memory once and answers questions about it in scene coordinates, so
 * later drawing does not change the image. The measuring methods go through ForEach, which maps a
 * scene box to window pixels, and gather a share, a colour count or pixel extents; PixelBox turns
 * extents back into scene units. Comparing two images needs equal window sizes, as pixels are
 * matched by position. A failed read leaves the image empty, and its queries then return their
 * defaults.
 */
#include "support/ScreenImage.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace zel::test {

ScreenImage::ScreenImage(SDL_Renderer* renderer, const View& view, int window_w, int window_h)
    : view_(view), w_(window_w), h_(window_h) {
  pixels_.resize(static_cast<size_t>(w_) * static_cast<size_t>(h_));
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), w_ * 4) !=
      0)
    pixels_.clear();
}

Rgb ScreenImage::Pixel(int px, int py) const {
  // No bounds check here: callers pass coordinates that ForEach has clamped, and comparisons check
  // that the sizes match first.
  const std::uint32_t p = pixels_[static_cast<size_t>(py) * w_ + px];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
          static_cast<int>(p & 0xFF)};
}

template <class F>
void ScreenImage::ForEach(double x1, double y1, double x2, double y2, F f) const {
  if (pixels_.empty() || view_.w <= 0 || view_.h <= 0) return;
  auto to_px = [&](double x, double y, int& px, int& py) {
    px = static_cast<int>(std::floor((x - view_.x) * w_ / view_.w));
    py = static_cast<int>(std::floor((y - view_.y) * h_ / view_.h));
  };
  int ax, ay, bx, by;
  to_px(std::min(x1, x2), std::min(y1, y2), ax, ay);
  to_px(std::max(x1, x2), std::max(y1, y2), bx, by);
  // Both ends are inclusive, so a box without size still visits one pixel. Clamping moves a box
  // wholly outside the window onto the nearest edge pixels.
  ax = std::clamp(ax, 0, w_ - 1), bx = std::clamp(bx, 0, w_ - 1);
  ay = std::clamp(ay, 0, h_ - 1), by = std::clamp(by, 0, h_ - 1);
  for (int py = ay; py <= by; ++py)
    for (int px = ax; px <= bx; ++px) f(px, py, Pixel(px, py));
}

Rgb ScreenImage::At(double x, double y) const {
  Rgb out;
  // Visits a single pixel; an empty image leaves the default black.
  ForEach(x, y, x, y, [&](int, int, Rgb c) { out = c; });
  return out;
}

namespace {
bool Near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}
}  // namespace

double ScreenImage::ShareUnlike(double x1, double y1, double x2, double y2, Rgb c,
                                int tolerance) const {
  int all = 0, unlike = 0;
  ForEach(x1, y1, x2, y2, [&](int, int, Rgb p) {
    ++all;
    unlike += !Near(p, c, tolerance);
  });
  // No visited pixels means 0, not a division by zero.
  return all ? static_cast<double>(unlike) / all : 0;
}

double ScreenImage::ShareLike(double x1, double y1, double x2, double y2, Rgb c,
                              int tolerance) const {
  int all = 0, like = 0;
  ForEach(x1, y1, x2, y2, [&](int, int, Rgb p) {
    ++all;
    like += Near(p, c, tolerance);
  });
  return all ? static_cast<double>(like) / all : 0;
}

int ScreenImage::Colours(double x1, double y1, double x2, double y2) const {
  std::set<int> seen;
  // Packs the top 3 bits of each channel into 9 bits: (255, 128, 0) becomes 7, 4, 0, stored as 448
  // + 32 = 480.
  ForEach(x1, y1, x2, y2,
          [&](int, int, Rgb p) { seen.insert((p.r >> 5) << 6 | (p.g >> 5) << 3 | p.b >> 5); });
  return static_cast<int>(seen.size());
}

double ScreenImage::ShareChanged(const ScreenImage& other, double x1, double y1, double x2,
                                 double y2, int tolerance) const {
  // Frames that cannot be compared count as unchanged.
  if (other.w_ != w_ || other.h_ != h_ || other.pixels_.empty()) return 0;
  int all = 0, changed = 0;
  ForEach(x1, y1, x2, y2, [&](int px, int py, Rgb p) {
    ++all;
    changed += !Near(p, other.Pixel(px, py), tolerance);
  });
  return all ? static_cast<double>(changed) / all : 0;
}

std::optional<Box> ScreenImage::BoxOf(double x1, double y1, double x2, double y2, Rgb c,
                                      int tolerance) const {
  // The extents start inverted, so without a match right stays below left and PixelBox returns
  // nothing.
  int left = w_, top = h_, right = -1, bottom = -1;
  ForEach(x1, y1, x2, y2, [&](int px, int py, Rgb p) {
    if (!Near(p, c, tolerance)) return;
    left = std::min(left, px), right = std::max(right, px);
    top = std::min(top, py), bottom = std::max(bottom, py);
  });
  return PixelBox(left, top, right, bottom);
}

std::optional<Box> ScreenImage::ChangedBox(const ScreenImage& other, const Box& region,
                                           int tolerance) const {
  if (other.w_ != w_ || other.h_ != h_ || other.pixels_.empty()) return {};
  int left = w_, top = h_, right = -1, bottom = -1;
  ForEach(region.x1, region.y1, region.x2, region.y2, [&](int px, int py, Rgb p) {
    if (Near(p, other.Pixel(px, py), tolerance)) return;
    left = std::min(left, px), right = std::max(right, px);
    top = std::min(top, py), bottom = std::max(bottom, py);
  });
  return PixelBox(left, top, right, bottom);
}

std::optional<Box> ScreenImage::PixelBox(int left, int top, int right, int bottom) const {
  if (right < left || bottom < top) return {};
  const double sx = view_.w / w_, sy = view_.h / h_;
  // The + 1 reaches the far edge of the last pixel: with 480 pixels across a 240 wide view at x 0,
  // columns 10 to 19 give 5 to 10.
  return Box{view_.x + left * sx, view_.y + top * sy, view_.x + (right + 1) * sx,
             view_.y + (bottom + 1) * sy};
}

}  // namespace zel::test
