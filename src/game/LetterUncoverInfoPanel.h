#pragma once
#include <string>

#include "core/GameObject.h"
#include "game/Player.h"

namespace zel {

// The letter report a human seat sees after committing a letter: the letter and how many
// cells hold it. It leaves once the board has shown those cells and then tells the seat
// how its action ends: a miss passes the turn, a hit brings the action buttons back.
class LetterUncoverInfoPanel : public GameObject {
 public:
  static constexpr double kLeaveAfter = 1;  // seconds, when no uncover is pending

  std::string letterToUncover;
  int lettersUncoveredAmount = 0;
  int drawNumberBadge = 0;
  Handle<Player> owner;

  void OnCreate() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;

  void PrepareReport();
  void ArmLeaveTimer(int frames);
  int leave_frames_left() const { return TimerLeft(kLeaveTimer); }

 private:
  static constexpr int kLeaveTimer = 1;
};

}  // namespace zel
