#pragma once
#include "core/GameObject.h"

namespace zel {

// The turn timer of hot seat and of this device's online turn. When the time is up the
// turn goes on: in hot seat straight to the next seat, online as a pass of the seat.
class Timer : public GameObject {
 public:
  double time_left = 0;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void SlideOut();
  void TimeOut();

 private:
  bool sliding_out_ = false;
  bool timed_out_ = false;
};

}  // namespace zel
