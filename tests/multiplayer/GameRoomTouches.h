#pragma once
#include <gtest/gtest.h>

#include "MultiplayerHarness.h"
#include "game/ActionButtons.h"
#include "game/Game_Controller.h"
#include "game/SentencePanel.h"
#include "game/SolvingKeyboard.h"
#include "game/Wheel.h"
#include "game/Win_Panel.h"

namespace zel::test {

inline Game_Controller* Ctl(TestGame& t) {
  return t.Find<Game_Controller>();
}

// The object once it has faded fully in (or nullptr after three seconds).
template <class T>
T* WhenShown(TestGame& t) {
  EXPECT_GE(t.RunUntil([&] { return t.Find<T>() && t.Find<T>()->fade >= 1; }, 180), 0);
  return t.Find<T>();
}

// A flick over the risen wheel, from right to left.
inline void FlickWheel(TestGame& t) {
  Wheel* wheel = t.Find<Wheel>();
  ASSERT_NE(wheel, nullptr);
  ASSERT_GE(t.RunUntil([&] { return !wheel->sliding_in; }, 120), 0);
  const View& v = SceneOf(t).view();
  t.Press(500, v.y + v.h - 200);
  t.Move(400, v.y + v.h - 190);
  t.Move(300, v.y + v.h - 180);
  t.Release(300, v.y + v.h - 180);
}

// Taps the solving keyboard's key for every hidden cell in the order the board's cursor
// takes them, then OK; `run` steps the frames (one device, or both of an online game).
inline void TypeSolution(TestGame& t, const std::function<int(std::function<bool()>, int)>& run,
                         const std::function<void(double, double)>& tap) {
  ASSERT_GE(run(
                [&] {
                  auto* key = t.Find<SolvingKeyboardPanel>();
                  return key && key->keyboardAnimationAlpha >= 1;
                },
                180),
            0);
  SentencePanel& board = *Ctl(t)->senetencePanel.get();
  for (int guard = 0; guard < 60; ++guard) {
    SentenceSlot* cursor = board.highlightedSlot.get();
    if (!cursor) break;
    SolvingKeyboardPanel* key = nullptr;
    for (SolvingKeyboardPanel* k : SceneOf(t).All<SolvingKeyboardPanel>())
      if (k->character == cursor->character && !dynamic_cast<BackspacePanel*>(k)) key = k;
    ASSERT_NE(key, nullptr) << cursor->character;
    double px, py;
    ASSERT_TRUE(TouchPoint(t, *key, px, py));
    tap(px, py);
  }
  auto* ok = t.Find<SolvingKeyboardOkButton>();
  ASSERT_GE(run([&] { return ok->steeringEnabled == 1; }, 60), 0);
  double px, py;
  ASSERT_TRUE(TouchPoint(t, *ok, px, py));
  tap(px, py);
}

// The seat on turn solves on one device: the solve button, the keys, OK.
inline void SolveByTyping(TestGame& t) {
  TapOn(t, WhenShown<Solve_Button>(t));
  TypeSolution(
      t, [&](const std::function<bool()>& pred, int max) { return t.RunUntil(pred, max); },
      [&](double x, double y) { t.Tap(x, y); });
  ASSERT_GE(t.RunUntil([&] { return t.Find<Win_Panel>() != nullptr; }, 120), 0);
}

}  // namespace zel::test
