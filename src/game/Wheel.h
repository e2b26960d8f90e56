#pragma once
#include <vector>

#include "core/GameObject.h"
#include "game/Player.h"

namespace zel {

// The prize wheel. The controller hands it the game's pieces, builds it once and keeps it
// inactive (no step, draw, input, and absent from every query) until a seat asks to spin.
// Until the spinning wheel itself is built, a spin lands on a random piece after a short
// pause and reports it to the seat that asked, as the real wheel does after sliding away.
class Wheel : public GameObject {
 public:
  static constexpr double kStandInSpinSeconds = 1.2;

  std::vector<Record> on_wheel_pieces;  // set by the controller before BuildPieces
  Record taken_pice;                    // the landed piece; null until the wheel stops

  void OnCreate() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;

  void BuildPieces();
  void ShowForSpin();
  int built_pieces() const { return pieces_built_; }

 private:
  static constexpr int kLandTimer = 0;
  Handle<Player> spinner_;
  int pieces_built_ = 0;
};

}  // namespace zel
