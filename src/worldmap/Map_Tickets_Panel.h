#pragma once
#include "core/GameObject.h"

namespace zel {

// The hint counter of the map's top bar. Hints are unlimited, so it always shows the
// infinity mark; the mark bumps up when the stored ticket count (gameStartCounter) grew and
// down when it fell, then settles back.
class Map_Tickets_Panel : public GameObject {
 public:
  static constexpr double kMarkX = 20;      // the mark's place right of the panel's origin
  static constexpr double kBumpHeight = 7;  // how far the mark bumps

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  // Keeps the panel at its place on the screen while the map scrolls.
  void FixOnScreen();
  // Bumps the mark for a change of the stored count (down when it did not grow).
  void AnimateCountChange();
  void SyncCount();

  int current_number = 0;
  double mark_offset_y = 0;
  bool bump_up = false, bump_down = false;
};

}  // namespace zel
