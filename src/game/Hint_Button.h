#pragma once
#include "core/ui/PressTracker.h"

namespace zel {

// The hint button of single player, on the human's turns. A hint uncovers every hidden cell
// of one letter drawn from the hidden cells; it is free, unlimited, no seat action, and the
// turn goes on. While the player has never used a hint the button pulses as a reminder after
// ten seconds without a key or action-button press. It slides toward the middle of the
// screen while a keyboard is open so it stays at hand between the keyboard's OK and Cancel;
// the keyboards keep their keys above its band at the foot of the bar.
//
// Its place is the top centre of its art.
class Hint_Button : public PressTracker {
 public:
  static constexpr const char* kSprite = "spr_hint_button";
  static constexpr const char* kGlowSprite = "spr_hint_button_glow";
  static constexpr double kWidth = 104, kHeight = 104;  // laid out for art of this size
  static constexpr double kFadeSpeed = 3;               // per second, in and out
  static constexpr double kGlowStep = 0.05;             // per frame
  static constexpr double kReminderDelay = 10;          // seconds without a press
  static constexpr double kPulseGap = 2;                // seconds from a peak to the next rise
  static constexpr double kTopSpeed = 7;                // units per frame
  static constexpr double kSpeedRange = 6.9;
  static constexpr double kClearance = 6;  // units kept free around the pass button
  static constexpr int kReminderTimer = 0;

  double fade = 0;
  bool show = true, hide = false;
  int enabled = 1;
  double glow = 0, glow_target = 0;
  int reminded = 0;
  double initialPosX = 0, centerPosX = 0, targetPosX = 0;
  double movingSpeed = kTopSpeed;

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override { return !InputRefused(); }
  void OnClick() override;

  // Uncovers the drawn letter, checks the solve and remembers that a hint was used.
  void UseHint();
  // Fades the button out; it removes itself once gone.
  void Hide();
  // The moves and the reminder act on every hint button of the room: a button fading out
  // may still stand beside the new one.
  void MoveToCentre();
  void MoveBack();
  void RestartReminder();

  bool faded_in() const { return fade >= 1 && !hide; }

 protected:
  // Glowing while pressed.
  void ShowPressed() override;
  void ShowReleased() override { glow_target = 0; }

 private:
  bool InputRefused();
  void StepGlow();
  void StepMove();
};

}  // namespace zel
