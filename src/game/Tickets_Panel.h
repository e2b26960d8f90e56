#pragma once
#include "core/GameObject.h"

namespace zel {

// The hint-ticket counter, in the single-player game room and in the world map's top bar.
// Hints are unlimited, so it always shows the infinity mark, never the count; when the
// stored count (gameStartCounter) changes, the mark bumps up if it grew and down otherwise,
// then settles back. It takes no touches.
class Tickets_Panel : public GameObject {
 public:
  static constexpr const char* kSprite = "spr_tickets_panel";
  static constexpr const char* kMarkSprite = "spr_infinity_mark";
  static constexpr double kMarkX = 20;        // the mark's place right of the panel's origin
  static constexpr double kBumpHeight = 7;    // how far the mark bumps
  static constexpr double kEaseShare = 0.15;  // of the way left, per frame
  static constexpr double kEaseMinStep = 0.1;
  // The art is drawn for the 1080-wide world map; narrower scenes shrink it to match.
  static constexpr double kArtSceneWidth = 1080;

  int current_number = 0;
  double mark_offset_x = kMarkX;
  double mark_offset_y = 0;
  bool bump_up = false, bump_down = false;
  bool fixed_on_screen = false;
  double screen_y = 0;  // remembered by FixOnScreen: y below the view's top

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  // Keeps the panel at its place on the screen while the view scrolls.
  void FixOnScreen();
  // Run after the stored count changed: bumps the mark, down when the count did not grow.
  void AnimateCountChange();
  void SyncCount();

  // The panel's size factor in its scene.
  double art_scale() const;
};

// One frame of the mark's ease toward `goal`: 15 % of the way left, at least 0.1, never
// past it.
double EaseTicketMark(double value, double goal);

}  // namespace zel
