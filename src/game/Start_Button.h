#pragma once
#include "core/ui/BackButton.h"

namespace zel {

// The hot-seat hand-over before every turn: a screen that names the player on turn, so the
// next player can take the device before the action buttons appear. A press, once it is
// fully shown, fades it out; then the action buttons and a new turn timer come.
class Start_Button : public BackButton {
 public:
  static constexpr double kFadePerSecond = 3;
  static constexpr const char* kSprite = "spr_start_turn_button";
  static constexpr double kPlateWidth = 420, kPlateHeight = 110;

  double fade = 0;  // the screen's alpha

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnClick() override { Press(); }
  void Press();
  bool leaving() const { return leaving_; }
  // The hand-over screen on its way out is no longer there for the finger.
  bool TakesPress() const override { return !leaving_; }

 private:
  bool leaving_ = false;
  int fade_frames_ = 0;
};

}  // namespace zel
