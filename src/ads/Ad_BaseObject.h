#pragma once
#include <memory>

#include "ads/Ad_Transfer_Object.h"
#include "core/ui/MenuOverlay.h"

namespace zel {

// Whether the consent panel is up in a scene: no ad takes a touch then.
bool ConsentPanelIn(Scene& scene);

// Base of the three presenters of a server ad. It owns the ad's record, knows whether the
// ad may be shown, turns a tap into a click-through and removes the ad's pictures when it
// goes. Presenters are persistent: they live across scenes until they end themselves.
class Ad_BaseObject : public MenuOverlay {
 public:
  explicit Ad_BaseObject(MenuOverlayKind kind = MenuOverlayKind::AdPresenter) : MenuOverlay(kind) {}

  static constexpr double WaitingTimeTilObjecDestroy = 60;

  std::unique_ptr<Ad_Transfer_Object> AdDataTransferObject;
  int AdIsReadyToShow = 0;
  int isPressed = 0;

  // All three images have arrived (the controller says so).
  virtual void ApplyLoadedImages() = 0;
  // The click-through: records the ad as watched, sends the analytics event, opens the link.
  virtual void HandleAdClick();
  virtual void SetUpPresenter() = 0;

  void OnCreate() override;
  void OnTimer(int n) override;
  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;
  void OnDestroy() override;
  bool OverlayShown() const override { return false; }

 protected:
  static constexpr int kLifeTimer = 15;
  void StopSelfDestruction() { ClearTimer(kLifeTimer); }
  // Whether this press may begin (the children add conditions).
  virtual bool AcceptsPress(double px, double py);
  // The fade-out a click-through starts (the full-screen ad's).
  virtual void StartFadeOut() {}
  void SendClickEvent();
  bool ConsentPanelUp() const;
};

}  // namespace zel
