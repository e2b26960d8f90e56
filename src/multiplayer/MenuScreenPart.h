#pragma once
#include "core/GameObject.h"

namespace zel {

class MultiPlayerMenu;

// Base of every object on a screen of the multiplayer menu (mode buttons, hot-seat seats and
// buttons). It keeps its y as a distance from the view top, moves with the menu's slide-out,
// fades out when its screen is left and ends with the menu.
class MenuScreenPart : public GameObject {
 public:
  static constexpr double kFadeOutStep = 0.06;  // per frame

  double fadingAlpha = 1;
  bool animatingFadeOut = false;

  void OnCreate() override;
  void OnStep() override;

  // The screen is left: fade out and remove itself at 0.
  virtual void LeaveScreen();
  // The menu slid by dx; the part goes with it.
  virtual void MoveWithPanel(double dx) { x += dx; }

 protected:
  // y in scene coordinates this frame.
  double SceneY() const;
  // The menu this part belongs to (there is at most one).
  MultiPlayerMenu* menu() const;
  // Input the part takes now: the menu gate is open and the part is not on its way out.
  bool MenuInputOpen() const;
};

}  // namespace zel
