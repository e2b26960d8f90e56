#pragma once
#include "core/ui/PressTracker.h"

namespace zel {

// A press-and-release button of the kit: the shared press rules, pressed looking grey
// unless a subclass shows it another way.
class KitButton : public PressTracker {
 public:
  static constexpr Color kPressedTint = Color::Rgb(128, 128, 128);

 protected:
  void ShowPressed() override { tint = kPressedTint; }
  void ShowReleased() override { tint = Color::White(); }
};

}  // namespace zel
