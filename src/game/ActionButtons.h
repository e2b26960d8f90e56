#pragma once
#include <string>

#include "core/GameObject.h"

namespace zel {

class Action_Background;

// The four action buttons of a human turn. A button never changes the game: a press writes
// its action into the seat on turn and runs that seat's ReportAction.
class Action_Background_Button : public GameObject {
 public:
  static constexpr double kFadeSpeed = 3;  // per second

  int enabled = 1;
  int isPressed = 0;
  double fade = 0;
  bool show = true, hide = false;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;

  void FadeOut();
  // Runs the press as a release over the pressed button does.
  void Press();

 protected:
  virtual int Action() const = 0;
  virtual std::string Label() const = 0;
  virtual double Width() const { return 160; }
  virtual double Height() const { return 170; }
};

class Buy_Vowel_Button : public Action_Background_Button {
 protected:
  int Action() const override;
  std::string Label() const override;
};

class Spin_Button : public Action_Background_Button {
 protected:
  int Action() const override;
  std::string Label() const override;
  double Width() const override { return 190; }
  double Height() const override { return 230; }
};

class Solve_Button : public Action_Background_Button {
 protected:
  int Action() const override;
  std::string Label() const override;
};

class Pass_Button : public Action_Background_Button {
 protected:
  int Action() const override;
  std::string Label() const override;
  double Width() const override { return 240; }
  double Height() const override { return 70; }
};

// Creates buy vowel, spin, pass and solve at their places on the action panel; buy vowel
// takes the buy flag, spin is disabled when the spin flag is 0.
void create_player_buttons(Action_Background& panel, int active_buy_vowel_button,
                           int show_spin_button);

}  // namespace zel
