#pragma once
#include <string>

#include "core/GameObject.h"
#include "game/Player.h"

namespace zel {

// The letter report a human seat sees after committing a letter: a panel with the letter
// and either a badge with the number of cells that hold it or, for a letter found nowhere,
// a no-letter mark. It waits for the board's uncover, leaves a second after it, and then
// tells the seat how its action ends: a miss passes the turn, a hit brings the action
// buttons back. A seat that lost the turn meanwhile hears nothing.
class LetterUncoverInfoPanel : public GameObject {
 public:
  static constexpr double kLeaveAfter = 1;     // seconds, when no uncover is pending
  static constexpr double kAppearAfter = 0.5;  // seconds
  static constexpr double kSlideDistance = 30;
  static constexpr double kBadgeDx = 38, kBadgeDy = 64;
  static constexpr double kPanelIn = 0.04, kPanelOut = 0.05;  // per frame
  static constexpr double kBadgeIn = 0.06, kBadgeOut = 0.05, kNoLetterIn = 0.07;
  static constexpr double kPanelSize = 160, kBadgeSize = 64;  // laid out for art of this size
  static constexpr Color kLetterColour = Color::Rgb(17, 80, 206);
  static constexpr const char* kPanelSprite = "spr_letter_report_panel";
  static constexpr const char* kBadgeSprite = "spr_letter_report_badge";
  static constexpr const char* kNoLetterSprite = "spr_letter_report_no_letter";

  std::string letterToUncover;
  int lettersUncoveredAmount = 0;
  int drawNumberBadge = 0;
  Handle<Player> owner;
  double rest_x = 0, rest_y = 0;
  double panel_strength = 0;
  double badge_y = 0, badge_strength = 0;
  double no_letter_strength = 0;
  bool sliding_in = false, shown = false, sliding_out = false;
  bool badge_sliding_in = false, no_letter_fading_in = false;

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;

  void PrepareReport();
  void ArmLeaveTimer(int frames);
  int leave_frames_left() const { return TimerLeft(kLeaveTimer); }

 private:
  static constexpr int kAppearTimer = 0;
  static constexpr int kLeaveTimer = 1;

  void RemoveAndReport();
};

}  // namespace zel
