#pragma once
#include "core/GameObject.h"

namespace zel {

// The hint button of single player. It stands beside the action buttons on a human turn
// and goes away on a bot's turn and at the end of the game.
class Hint_Button : public GameObject {
 public:
  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;

  void Hide();
  void MoveBack() {}
  void MoveToCentre() {}
  void RestartReminder() {}
};

}  // namespace zel
