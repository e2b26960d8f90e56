#pragma once
#include <algorithm>
#include <string>

#include "core/ui/PressTracker.h"
#include "engine/Canvas.h"
#include "game/SeatAction.h"

namespace zel {

class Action_Background;

// The four action buttons of a human turn. A button never changes the game: a press writes
// its action into the seat on turn and runs that seat's ReportAction. Buttons fade in over a
// third of a second and act only once fully in; a press sends them all away.
class Action_Background_Button : public PressTracker {
 public:
  static constexpr double kFadeSpeed = 3;  // per second
  static constexpr double kDimmed = 0.45;
  static constexpr double kNoneLeftWidth = 200;
  // Texts keep this far in from the art's sides, inside its rim.
  static constexpr double kTextInset = 16;

  int enabled = 1;
  double fade = 0;
  bool show = true, hide = false;

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  // A button fading away is no longer there for the finger.
  bool TakesPress() const override { return !hide; }
  bool InputAllowed() override;
  void OnClick() override { Press(); }

  void FadeOut();
  // The press a release over the pressed button runs.
  virtual void Press();
  bool faded_in() const { return fade >= 1 && !hide; }
  double width() const { return w_; }
  double height() const { return h_; }
  // How and where the label is written, and the none-left text when it shows.
  const std::string& label() const { return label_; }
  TextStyle LabelStyle() const;
  double label_y() const;
  TextStyle NoneLeftStyle() const;
  std::string NoneLeft() const { return NoneLeftText(); }

 protected:
  virtual SeatAction::Kind Action() const = 0;
  virtual const char* LabelId() const = 0;
  virtual const char* Art() const = 0;
  virtual double DefaultWidth() const { return 160; }
  virtual double DefaultHeight() const { return 170; }
  virtual double LabelWidth() const { return 160; }
  // Distance of the label from the bottom edge; negative: the label is centred.
  virtual double LabelLift() const { return 20; }
  virtual bool MovesHint() const { return true; }
  // A text fitted to `width` that must also stay inside the art.
  double FitWidth(double width) const { return std::min(width, w_ - 2 * kTextInset); }
  // The none-left text on show, or "".
  virtual std::string NoneLeftText() const { return ""; }
  // The common press, then the button's own report; false when nothing happened.
  bool PressAndReport();

 private:
  double w_ = 0, h_ = 0;
  std::string label_;
  double label_scale_ = 1;
};

class Buy_Vowel_Button : public Action_Background_Button {
 public:
  int showNoVowels = 0;
  void OnCreate() override;
  void Press() override;
  void RecheckLettersLeft();

 protected:
  SeatAction::Kind Action() const override;
  const char* LabelId() const override { return "gameroom_vowel_button"; }
  const char* Art() const override { return "spr_button_buy_vowel"; }
  std::string NoneLeftText() const override;
};

class Spin_Button : public Action_Background_Button {
 public:
  int showNoConsonants = 0;
  void OnCreate() override;
  void Press() override;
  void RecheckLettersLeft();

 protected:
  SeatAction::Kind Action() const override;
  const char* LabelId() const override { return "gameroom_spin_button"; }
  const char* Art() const override { return "spr_button_spin"; }
  double DefaultWidth() const override { return 190; }
  double DefaultHeight() const override { return 230; }
  double LabelLift() const override { return 23; }
  std::string NoneLeftText() const override;
};

class Solve_Button : public Action_Background_Button {
 protected:
  SeatAction::Kind Action() const override;
  const char* LabelId() const override { return "gameroom_solve_button"; }
  const char* Art() const override { return "spr_button_solve"; }
  double LabelWidth() const override { return 125; }
};

class Pass_Button : public Action_Background_Button {
 protected:
  SeatAction::Kind Action() const override;
  const char* LabelId() const override { return "gameroom_pass_button"; }
  const char* Art() const override { return "spr_button_pass"; }
  double DefaultWidth() const override { return 240; }
  double DefaultHeight() const override { return 70; }
  double LabelWidth() const override { return 190; }
  double LabelLift() const override { return -1; }
  bool MovesHint() const override { return false; }
};

// Creates buy vowel, spin, pass and solve at their places on the action panel; buy vowel
// takes the buy flag, spin is disabled when the spin flag is 0.
// Where the pass button stands on the action panel in single player (the hint button keeps
// clear of it).
inline constexpr double kSinglePlayerPassX = 383, kPassY = 325;
void create_player_buttons(Action_Background& panel, int active_buy_vowel_button,
                           int show_spin_button);

}  // namespace zel
