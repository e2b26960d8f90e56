#pragma once
#include "core/ui/MenuOverlay.h"

namespace zel {

// The dimmed screen with a turning spinner that a sign-in object shows while it works.
// It fades at 2 per second; while its alpha is above 0 it closes the menu gates.
class SignInOverlay : public MenuOverlay {
 public:
  static constexpr double kFadePerSecond = 2;
  static constexpr double kBackdropAlpha = 0.65;
  static constexpr double kSecondsPerTurn = 2;
  static constexpr int kDepth = 900'000;

  explicit SignInOverlay(MenuOverlayKind kind) : MenuOverlay(kind) {}

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool OverlayShown() const override { return alpha > 0; }

  // Fades in to 1 / out to 0 over 0.5 s.
  void ShowSpinner() { alpha_target_ = 1; }
  void HideSpinner() override { alpha_target_ = 0; }
  double alpha_target() const { return alpha_target_; }
  double spinner_angle() const { return spinner_angle_; }

 protected:
  // Whether the overlay is drawn now (it still counts as busy when it is not).
  virtual bool DrawsOverlay() const { return true; }

 private:
  double alpha_target_ = 0;
  double spinner_angle_ = 0;
};

}  // namespace zel
