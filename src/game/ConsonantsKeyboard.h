#pragma once
#include <string>

#include "game/GameKeyboard.h"

namespace zel {

// One key of the consonant keyboard: a tap on an available key commits its consonant.
class ConsonantPanel : public KeyboardKey {
 public:
  static constexpr double kWidth = 68, kHeight = 74;  // laid out for art of this size
  static constexpr double kFaceDrop = 6;              // the key's flank under its face
  static constexpr double kHighlightFall = 0.06;      // per frame
  static constexpr double kLetterScale = 0.87;        // at most
  static constexpr const char* kSprite = "spr_key_consonant";
  static constexpr const char* kLitSprite = "spr_key_consonant_lit";

  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;

  void PickConsonant();

 protected:
  // The key lights at once under the finger.
  void ShowPressed() override { highlight = 1; }
};

// The keyboard a human seat names its consonant on after a cash or hint piece. One tap
// commits; there is no cancel. A consonant in the sentence is reported at once; one in no
// cell goes to the board directly and the letter report reports the miss when it leaves.
// Either way the keyboard then slides away and shows the letter report.
class ConsonantsKeyboard : public GameKeyboard {
 public:
  // The rows stand high on the bar: the hint button's band at its foot stays free.
  static constexpr double kFirstRowTop = 22;
  static constexpr double kGapX = 12, kGapY = 14;

  // What the commit found, kept for the letter report.
  std::string committed_letter;
  int committed_count = 0;
  Handle<Player> committed_seat;

  void OnCreate() override;
  void LayOutKeys();
  void LockAnimationEnded() override;

 protected:
  void OnSlideInStep() override;
  void OnSlidOut() override;
};

}  // namespace zel
