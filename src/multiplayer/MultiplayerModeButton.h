#pragma once
#include <string>

#include "core/ui/PressTracker.h"
#include "multiplayer/MenuScreenPart.h"

namespace zel {

// Common base of the three mode buttons of the menu's first screen. A press counts while the
// menu gate is open, the button is enabled, the menu is not sliding in and the button is not
// hiding; a release over it after such a press clicks and runs the button's choice. When
// the choice is made all three shrink and fade away.
class MultiplayerModeButton : public PressRules<MenuScreenPart> {
 public:
  static constexpr double kHideAlphaStep = 0.1, kHideScaleStep = 0.08;  // per frame
  static constexpr double kFadeInStep = 0.06;                           // per frame
  static constexpr double kIconRise = 155;  // icon centre above the button centre

  int steeringEnabled = 1;
  double scale = 1;
  bool animatingHiding = false;
  bool animatingFadeIn = false;
  // Place of the button's centre relative to the panel's top-left corner.
  double place_x = 0, place_y = 0;

  MultiplayerModeButton(double px, double py, std::string face, std::string icon, double w,
                        double h);

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;

  // Starts shrinking and fading away; destroyed at nothing.
  void Hide();
  // Made invisible, it starts fading in after `seconds`.
  void FadeInAfter(double seconds);
  // The three mode buttons hide together once a mode is chosen.
  void HideAll();

 protected:
  // The button's choice, run by a click.
  virtual void Choose() = 0;
  // Whether the button takes presses at all (modes that are not open yet do not).
  virtual bool Available() const { return true; }
  // The texts drawn on and around the button; `s` is scale × scaleUI, `a` the alpha.
  virtual void DrawTexts(Canvas& canvas, double cx, double cy, double s, double a) = 0;
  // A text of the strings file fitted to one line.
  void DrawFitted(Canvas& canvas, const std::string& text, double cx, double cy, double scale,
                  double a);
  double FitScale(const std::string& text, double width, double max_scale) const;

 private:
  static constexpr int kFadeInTimer = 0;
  void DrawFace(Canvas& canvas, double cx, double cy, double s, double a, bool additive);
  void DrawIcon(Canvas& canvas, double cx, double cy, double s, double a);

  std::string face_, icon_;
  double w_, h_;
};

}  // namespace zel
