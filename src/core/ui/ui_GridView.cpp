/*
 * Lays items out in rows and columns and scrolls them by moving one content offset, drawy.
 * LayOutItems derives the limits and column centres and must run before anything is placed.
 * Pointer events then change drawy directly or leave a flick behind, Scroll applies the flick and
 * the rubber band on each step, and PlaceItems turns drawy into item positions and visibility.
 */
#include "core/ui/ui_GridView.h"

#include <cmath>

#include "core/Utilities.h"
#include "engine/Assets.h"

namespace zel {

void ui_GridView::SetSize(double width, double height) {
  has_size_ = true;
  width_ = width;
  height_ = height;
}

double ui_GridView::GridWidth() const {
  if (has_size_) return width_;
  const SpriteInfo* info = sprite.empty() ? nullptr : engine().assets().Sprite(sprite);
  return info ? info->width * std::abs(xscale) : 0;
}

double ui_GridView::GridHeight() const {
  if (has_size_) return height_;
  const SpriteInfo* info = sprite.empty() ? nullptr : engine().assets().Sprite(sprite);
  return info ? info->height * std::abs(yscale) : 0;
}

bool ui_GridView::HitTest(double px, double py) const {
  if (!has_size_) return Object::HitTest(px, py);
  return px >= x - width_ / 2 && px <= x + width_ / 2 && py >= y && py <= y + height_;
}

void ui_GridView::LayOutItems() {
  const double w = GridWidth(), h = GridHeight();
  const int columns = columnsNumber > 0 ? columnsNumber : 1;
  itemsNumber = static_cast<int>(items.size());
  rowsNumber = (itemsNumber + columns - 1) / columns;
  // The last row has no margin below it, so one is added back. With h 400, 7 items in 3 columns,
  // rowHeight 150 and rowsMargin 10, there are 3 rows and bottomline is 400 - 480 + 10 = -70.
  bottomline = h - rowsNumber * (rowHeight + rowsMargin) + rowsMargin;
  noscroll = bottomline >= 0;
  const double area = columns * columnWidth + (columns - 1) * columnsMargin;
  const double left = x - w / 2;
  columnsPositions.clear();
  // The block of columns is centred: with w 400, three columns of 100 and margins of 20, the
  // centres lie 80, 200 and 320 from the left edge.
  for (int c = 0; c < columns; ++c)
    columnsPositions.push_back(left + (w - area) / 2 + c * (columnWidth + columnsMargin) +
                               columnWidth / 2);
  topMargin = -rowHeight;
  bottomMargin = h;
  PlaceItems();
}

void ui_GridView::PlaceItems() {
  if (columnsPositions.empty()) return;
  const int columns = static_cast<int>(columnsPositions.size());
  double y0 = drawy;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items come in row order, so once one starts below the bottom the rest do too and are hidden
    // together.
    if (y0 > bottomMargin) {
      for (std::size_t j = i; j < items.size(); ++j)
        if (auto* later = items[j].get()) later->visible = false;
      break;
    }
    const int column = static_cast<int>(i % columns);
    if (auto* item = items[i].get()) {
      if (y0 >= topMargin) {
        item->visible = true;
        item->x = columnsPositions[column];
        item->y = y + y0;
      } else {
        item->visible = false;
      }
    }
    // The row advances even when a handle yields null, so a vanished item leaves its cell empty
    // and the others stay put.
    if (column == columns - 1) y0 += rowHeight + rowsMargin;
  }
}

void ui_GridView::OnPress(double, double py) {
  if (mouse_move) return;
  mouse_move = true;
  mouse_pressedy = py;
  mouse_origy = py;
  mouse_click = false;
  flicked = 0;
  mouse_time = engine().now_micros();
}

void ui_GridView::OnHeld(double, double py) {
  if (!mouse_move || noscroll) return;
  drawy += py - mouse_pressedy;
  mouse_pressedy = py;
}

void ui_GridView::OnLeave() {
  ReleasePointer(engine().pointer_x(), engine().pointer_y());
}

void ui_GridView::OnRelease(double px, double py) {
  ReleasePointer(px, py);
}

void ui_GridView::ReleasePointer(double px, double py) {
  // The engine reports releases over the grid of touches that began elsewhere too; those
  // neither tap nor flick.
  const bool touched = mouse_move;
  // Cleared before the tap or flick is handled, so a leave followed by a release counts as one
  // touch.
  mouse_move = false;
  rubberbanding = false;
  if (!touched) return;
  if (std::abs(py - mouse_origy) < kTapTravel) {
    mouse_click = true;
    for (const auto& handle : items) {
      ui_GridItem* item = handle.get();
      if (item && item->visible && item->HitTest(px, py)) {
        item->OnTap();
        break;
      }
    }
    return;
  }
  if (noscroll) return;
  const double ms = (engine().now_micros() - mouse_time) / 1000.0;
  if (ms < acceleratedFlickMinimalTime) {
    // A quicker touch flicks harder: 200 ms against a limit of 500 gives 300, negated when the
    // finger moved up.
    flicked = acceleratedFlickMinimalTime - ms;
    if (py < mouse_origy) flicked = -flicked;
  }
}

void ui_GridView::Scroll(double dt) {
  if (flicked != 0 && !rubberbanding) {
    flicked *= scrollDecceleration;
    drawy += flicked * scrollSpeed * dt;
  }
  // The band waits while a finger holds the grid, so a drag can pull past either end.
  if (mouse_move) return;
  if (drawy > 0) {
    rubberbanding = true;
    // With drawy 40 and dt 0.02 this takes off 40 * 5 * 0.02 = 4, leaving 36.
    drawy -= drawy * rubberBandingDecceleration * dt;
    if (drawy <= kBandSnap) {
      drawy = 0;
      rubberbanding = false;
      flicked = 0;
    }
  } else if (drawy < bottomline) {
    rubberbanding = true;
    drawy += (bottomline - drawy) * rubberBandingDecceleration * dt;
    if (bottomline - drawy <= kBandSnap) {
      drawy = bottomline;
      rubberbanding = false;
      flicked = 0;
    }
  }
}

void ui_GridView::OnStep() {
  if (!noscroll) Scroll(delta_time_sec(game()));
  // Runs even when nothing scrolls, so items follow a change of the grid's y; their x stays as
  // computed by the last LayOutItems.
  PlaceItems();
}

void ui_GridView::OnDestroy() {
  for (const auto& handle : items)
    if (auto* item = handle.get()) item->Destroy();
  items.clear();
}

}  // namespace zel
