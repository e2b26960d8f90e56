#pragma once
#include <string_view>

#include "engine/Canvas.h"

namespace zel {

class Assets;

// A box in scene units around the pixels a text really inks, relative to the point the
// text is drawn at.
struct InkBox {
  bool empty = true;
  double left = 0, top = 0, right = 0, bottom = 0;

  InkBox Moved(double dx, double dy) const {
    return {empty, left + dx, top + dy, right + dx, bottom + dy};
  }
  bool Inside(double l, double t, double r, double b) const {
    return empty || (left >= l && top >= t && right <= r && bottom <= b);
  }
  bool Meets(const InkBox& o) const {
    return !empty && !o.empty && left < o.right && o.left < right && top < o.bottom &&
           o.top < bottom;
  }
};

// Where one line of text drawn by Canvas::DrawText with `style` at (0, 0) puts its ink:
// measured on the glyphs rendered from the same face (its fallback included), laid out
// as DrawText lays them, at the style's scale; its angle is left out. Accents above
// capitals and hooks below the line count, so a layout can keep every glyph inside its
// box.
InkBox MeasureTextInk(Assets& assets, const TextStyle& style, std::string_view text);

}  // namespace zel
