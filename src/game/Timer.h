#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

// The turn timer of a human turn in multiplayer: every hot-seat turn, and this device's
// player's turns online. It slides in at the left of the action panel's top edge, rides on
// the panel as it grows, counts down and at zero passes the turn. In hot seat the count
// stands still while the wheel is shown; online it never does.
class Timer : public GameObject {
 public:
  static constexpr double kSlideRate = 5;       // share of the remaining distance per second
  static constexpr double kSlideInShare = 0.8;  // the slide-in goes at 0.8 of that
  static constexpr double kSlideOutSnap = 5;    // gone once this close to the target
  static constexpr double kAbovePanel = 29;     // its y above the panel's top
  static constexpr double kEdgeMargin = 8;      // the number's least distance from the edge
  static constexpr const char* kShortSprite = "spr_timer_short";
  static constexpr const char* kLongSprite = "spr_timer_long";

  double InitialTime = 0;
  double CurrentTime = 0;  // seconds left; may be set from outside (a resumed game)
  std::string art;
  double start_x = 0, place_x = 0, slide_out_x = 0;
  bool sliding_out = false;
  // Facebook games count hours, minutes and seconds on the long art.
  bool long_format = false;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  void SlideOut();
  void TimeOut();
  // What the timer shows for `seconds` left.
  static std::string TimeText(double seconds, bool long_format);
  double TextScale() const;

 private:
  void FollowPanel();
  bool timed_out_ = false;
};

}  // namespace zel
