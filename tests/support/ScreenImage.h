#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/View.h"

struct SDL_Renderer;

namespace zel::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// A box in scene coordinates, left/top to right/bottom.
struct Box {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool Overlaps(const Box& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
  // Whether this box lies inside the other with at least `margin` to spare on every side.
  bool Inside(const Box& o, double margin = 0) const {
    return x1 >= o.x1 + margin && x2 <= o.x2 - margin && y1 >= o.y1 + margin && y2 <= o.y2 - margin;
  }
};

// The pixels of a drawn frame, read back so a screen test can assert what must show.
// Places and boxes are in scene coordinates of the view the frame was drawn with (a
// screen-fixed object's box is its y plus the view top, as it is drawn).
class ScreenImage {
 public:
  ScreenImage() = default;
  ScreenImage(SDL_Renderer* renderer, const View& view, int window_w, int window_h);

  bool empty() const { return pixels_.empty(); }
  Rgb At(double x, double y) const;
  // Share (0 to 1) of the box's pixels that differ from `c` by more than `tolerance` in
  // some channel.
  double ShareUnlike(double x1, double y1, double x2, double y2, Rgb c, int tolerance = 40) const;
  // Share of the box's pixels within `tolerance` of `c` in every channel.
  double ShareLike(double x1, double y1, double x2, double y2, Rgb c, int tolerance = 40) const;
  // Distinct colours in the box, each channel cut to 3 bits: a flat or blank box has one
  // or two, drawn art and text many.
  int Colours(double x1, double y1, double x2, double y2) const;
  // Share of the box's pixels that differ by more than `tolerance` from the same pixels of
  // another frame of the same size (a frame drawn with and one without an object).
  double ShareChanged(const ScreenImage& other, double x1, double y1, double x2, double y2,
                      int tolerance = 30) const;
  // The box around every pixel of the region that differs by more than `tolerance` from
  // the same pixel of another frame of the same size: where an object drawn in one frame and
  // not in the other left its ink. Ink cut off by the window's edge ends at that edge.
  // Empty when nothing differs.
  std::optional<Box> ChangedBox(const ScreenImage& other, const Box& region,
                                int tolerance = 30) const;
  // The box around the pixels of the region within `tolerance` of `c` in every channel: the
  // extent of a text or mark drawn in a colour of its own. Empty when none is.
  std::optional<Box> BoxOf(double x1, double y1, double x2, double y2, Rgb c,
                           int tolerance = 24) const;

 private:
  // Calls f(pixel x, pixel y, colour) for every pixel of the box.
  template <class F>
  void ForEach(double x1, double y1, double x2, double y2, F f) const;
  Rgb Pixel(int px, int py) const;
  // The scene box of a pixel rectangle (edges included); empty for an empty rectangle.
  std::optional<Box> PixelBox(int left, int top, int right, int bottom) const;

  View view_;
  int w_ = 0, h_ = 0;
  std::vector<std::uint32_t> pixels_;  // ARGB8888, row after row
};

}  // namespace zel::test
