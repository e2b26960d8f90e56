#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

// One letter cell of the board. The board decides what the cell holds; the cell runs its
// own flash and cursor animations and draws itself.
class SentenceSlot : public GameObject {
 public:
  static constexpr double kWidth = 44, kHeight = 60;
  static constexpr const char* kSprite = "spr_board_cell";
  static constexpr const char* kGoldSprite = "spr_board_cell_gold";
  static constexpr const char* kPinkSprite = "spr_board_cell_pink";
  static constexpr const char* kCursorSprite = "spr_board_cell_cursor";
  static constexpr double kFlashStep = 0.04;
  static constexpr double kCursorStep = 0.03;
  static constexpr double kCursorRest = 0.4;  // seconds dark before the cursor comes back

  int row = 0, column = 0;
  std::string character;
  std::string solvingCharacter;
  int isGuessed = 0;
  int isOccupied = 0;
  int isHighlighted = 0;
  int drawLetter = 0;
  int animatingLetterUncover = 0;
  int letterUncoverFadingIn = 1;
  double letterUncoverAlpha = 0;
  int usingHint = 0;
  double activeSlotAlpha = 0, activeSlotAlphaTarget = 0;
  double current_scale = 1;

  bool hidden() const { return isGuessed == 0; }
  bool free() const { return isGuessed == 0 && isOccupied == 0; }
  bool typed() const { return isGuessed == 0 && isOccupied == 1; }

  // Starts the uncover flash from nothing, rising (gold, or pink for a hint).
  void StartFlash(int hint);

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;

 private:
  bool cursor_waiting_ = false;
};

}  // namespace zel
