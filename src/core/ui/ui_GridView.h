#pragma once
#include <cstdint>
#include <vector>

#include "core/ui/ui_GridItem.h"
#include "core/ui/ui_defaults.h"
#include "engine/Handle.h"

namespace zel {

// A vertical list of items in rows and columns inside a rectangle, scrolled by drag and
// flick with a rubber band at both ends; a short touch taps the item under the finger.
//
// Use: place the grid with x at the middle of the rectangle and y at its top, give it its
// size (SetSize, or art with its origin at the top centre scaled to the rectangle), fill
// items and the row and column measures, then run LayOutItems once. The grid places its
// items every frame and hides those outside its rows; clipping their drawing to the
// rectangle is the user's business. Destroying the grid destroys its items.
class ui_GridView : public ui_defaults {
 public:
  // --- set by the user before LayOutItems ---
  std::vector<Handle<ui_GridItem>> items;  // reading order: row by row, left to right
  double rowHeight = 0, rowsMargin = 0;
  double columnWidth = 0, columnsMargin = 0;
  int columnsNumber = 1;

  // --- kept by the grid ---
  double drawy = 0;       // content offset: 0 = first row at the top, negative = scrolled up
  double bottomline = 0;  // lowest resting drawy
  bool noscroll = true;   // every row fits: no drag, flick or band (taps still work)
  int itemsNumber = 0, rowsNumber = 0;
  std::vector<double> columnsPositions;  // centre x of each column, scene coordinates
  double topMargin = 0, bottomMargin = 0;

  // Pointer state.
  bool mouse_move = false;  // a press on the grid is dragging
  double mouse_pressedy = 0, mouse_origy = 0;
  std::int64_t mouse_time = 0;  // microseconds
  bool mouse_click = false;     // the last touch was a tap

  // Motion.
  double flicked = 0;  // signed; 0 = none
  bool rubberbanding = false;
  double scrollSpeed = 7.5;                  // px per second per flick unit
  double scrollDecceleration = 0.9;          // flick kept per frame
  double rubberBandingDecceleration = 5;     // share of the overshoot per second
  double acceleratedFlickMinimalTime = 500;  // ms
  static constexpr double kTapTravel = 15;   // px; less is a tap
  // The band closes by a share of the distance each frame and never arrives on its own; it
  // ends this close to its limit.
  static constexpr double kBandSnap = 0.5;

  void SetSize(double width, double height);
  double GridWidth() const;
  double GridHeight() const;

  void LayOutItems();
  // The end of a touch at the finger's place: a tap or a flick. A release or leave without a
  // touch that began on the grid only stops the band.
  void ReleasePointer(double px, double py);

  void OnPress(double px, double py) override;
  void OnHeld(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;
  void OnStep() override;
  void OnDestroy() override;
  bool HitTest(double px, double py) const override;

 private:
  void Scroll(double dt);
  void PlaceItems();

  bool has_size_ = false;
  double width_ = 0, height_ = 0;
};

}  // namespace zel
