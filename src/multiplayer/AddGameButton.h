#pragma once
#include "core/ui/PressTracker.h"
#include "multiplayer/MenuScreenPart.h"

namespace zel {

// The add-game button under the Facebook games list. It slides in from the right; with a
// full list (15 games) it shows its full look and takes no presses. A release on it opens
// the invite panel.
class AddGameButton : public PressRules<MenuScreenPart> {
 public:
  static constexpr double kWidth = 450, kHeight = 110;
  static constexpr double slideInSpeed = 50, kSlowing = 150;
  static constexpr const char* kSprite = "spr_fb_add_game_button";
  static constexpr const char* kFullSprite = "spr_fb_add_game_button_full";
  // The label stands left of the button's plus badge, within the face that is left there.
  static constexpr double kLabelLeft = 95, kLabelWidth = 170;

  int steeringEnabled = 1;
  bool full = false;
  double finalPosX = 0;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;

  void SetFull(bool is_full);
  void OpenInvitePanel();
};

// One slide-in step of the screen's title and button towards final_x: 50 a frame,
// slowing within 150.
double SlideTowards(double x, double final_x);

}  // namespace zel
