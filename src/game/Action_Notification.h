#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

class Player;

// Shows what an automatic seat did (its avatar at the turn start, a spin, a letter, a pass)
// as a short line over the board; Reset fades the current one out.
class Action_Notification : public GameObject {
 public:
  int last_shown_state = 0;
  std::string text;
  double strength = 0;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;

  void ShowSeatAction(Player& seat);
  void Reset();
  // Every notification goes at once (the lose panel).
  void RemoveAll();

 private:
  bool fading_ = false;
};

}  // namespace zel
