#pragma once
#include <gtest/gtest.h>

#include "support/Harness.h"

namespace zel::test {

// The middle of an object's touch area, in scene coordinates: it is searched for around
// the object's place, so a test taps what a player would see, wherever the art puts it.
inline bool TouchPoint(TestGame& t, const Object& o, double& px, double& py) {
  const double oy = o.y + (o.screen_fixed ? t.game().engine.scene().view().y : 0);
  double sx = 0, sy = 0;
  int hits = 0;
  for (double dy = -400; dy <= 400; dy += 4)
    for (double dx = -600; dx <= 600; dx += 4)
      if (o.HitTest(o.x + dx, oy + dy)) {
        sx += o.x + dx;
        sy += oy + dy;
        ++hits;
      }
  if (hits == 0) return false;
  px = sx / hits;
  py = sy / hits;
  return true;
}

inline void TapOn(TestGame& t, const Object* o) {
  ASSERT_NE(o, nullptr);
  double px, py;
  ASSERT_TRUE(TouchPoint(t, *o, px, py));
  t.Tap(px, py);
}

inline void PressOn(TestGame& t, const Object* o) {
  ASSERT_NE(o, nullptr);
  double px, py;
  ASSERT_TRUE(TouchPoint(t, *o, px, py));
  t.Press(px, py);
}

}  // namespace zel::test
