/*
 * Declares the full-screen ad of the map figure and its close button, two separate objects joined
 * by handles in both directions. Whoever creates them fills in the texts, picture names and
 * handles, then lays out the panel before placing the button.
 */
#pragma once
#include <string>

#include "core/ui/MenuOverlay.h"
#include "core/ui/PressTracker.h"
#include "engine/Handle.h"

namespace zel {

// Declared ahead because the panel's handle names this class before its definition.
class LadyCloseButton;

// The map figure's ad shown full screen over a dark veil. A tap is the click-through; the
// close button stays locked for the first seconds.
class LadyFullScreen : public MenuOverlay {
 public:
  LadyFullScreen() : MenuOverlay(MenuOverlayKind::LadyFullScreen) {}

  std::string url, AdName;
  Handle<LadyCloseButton> closeButton;
  static constexpr double bg_max_alpha = 0.8;
  // The fade-in flag starts at 1, so the panel begins to appear with its first step.
  int apear_animation = 1, disapear_animation = 0;
  double initial_pos_y = 0;

  void LayOutView();
  void HandleAdClick();
  void StartFadeOut();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;
  void OnDestroy() override;
  bool HitTest(double px, double py) const override;

 private:
  bool ConsentPanelUp() const;
  int isPressed = 0;
};

class LadyCloseButton : public PressTracker {
 public:
  std::string buttonImage, pressedImage;
  Handle<LadyFullScreen> ladyAd;
  // Seconds left until the button unlocks; it goes on falling below 0 afterwards.
  double currentTime = 0;
  static constexpr double font_scale = 0.66;

  void PlaceOnView();
  void CloseLadyView();

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;
  bool HitTest(double px, double py) const override;

 private:
  bool ConsentPanelUp() const;
};

}  // namespace zel
