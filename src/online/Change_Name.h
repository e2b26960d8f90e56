#pragma once
#include "core/ui/MenuOverlay.h"
#include "engine/Canvas.h"
#include "engine/Handle.h"
#include "online/SignInCallback.h"

namespace zel {

class Change_Name_Back_Button;
class Change_Name_Text_Box;
class Change_Name_Cancel;
class Change_Name_Ok;

// The change-nick dialog: a panel pinned to the view with the nick's text box, OK and
// cancel, and an error strip above it for the server's refusals. It dims the whole screen
// and takes every press that its buttons do not.
class Change_Name : public MenuOverlay {
 public:
  static constexpr double kFadeSpeed = 2;  // alpha per second, stepped per frame
  static constexpr double kDimAlpha = 0.65;
  static constexpr int kDepth = 900'000;
  // Layout, from the view's top and centre.
  static constexpr double kStripTop = 50, kStripW = 700, kStripH = 90;
  static constexpr double kPanelGap = 50, kPanelW = 580, kPanelH = 440;
  static constexpr double kTitleBelow = 62, kTitleWidth = 400, kTitleMaxScale = 0.8;
  // The middle of the panel art's rounded corner (radius 40, 3 in from the art's edge).
  static constexpr double kCornerCentre = 43;
  static constexpr double kBoxBelow = 200;
  static constexpr double kButtonsBelow = 300, kCancelLeft = 30, kOkLeft = 300;
  static constexpr double kButtonW = 250, kButtonH = 100;

  Change_Name() : MenuOverlay(MenuOverlayKind::Change_Name) {}

  // Opens the dialog over the current scene; callback runs once a nick is accepted.
  static Change_Name* Open(Game& game, SignInCallback callback = {});

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double, double) override {}  // modal: nothing below takes the press

  // Operations 10 and 11.
  void ShowBadWordError() {
    error1 = 1;
    error2 = 0;
  }
  void ShowNickTakenError() {
    error1 = 0;
    error2 = 1;
  }
  void ClearErrors() { error1 = error2 = 0; }
  void FadeOut();

  bool FullyShown() const { return !fading_in && !fading_out && alpha >= 1; }
  bool Leaving() const { return fading_out; }
  double PanelTop() const { return kStripTop + kStripH + kPanelGap; }
  double PanelLeft() const { return x - kPanelW / 2; }
  std::string TitleText() const;
  TextStyle TitleStyle() const;

  int error1 = 0, error2 = 0;
  bool fading_in = true, fading_out = false;

  Change_Name_Back_Button* back_button() const;
  Change_Name_Text_Box* text_box() const;
  Change_Name_Cancel* cancel_button() const;
  Change_Name_Ok* ok_button() const;

 private:
  void ShareAlpha();
  void RemoveChildren();

  Handle<Change_Name_Back_Button> back_button_;
  Handle<Change_Name_Text_Box> text_box_;
  Handle<Change_Name_Cancel> cancel_button_;
  Handle<Change_Name_Ok> ok_button_;
};

}  // namespace zel
