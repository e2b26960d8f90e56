#pragma once
#include <cstdint>
#include <string>

#include "ads/Ad_BaseObject.h"
#include "engine/Handle.h"

namespace zel {

class FullScreenAdCloseButton;

// The ad image centred over the dimmed world map, with a close button made of the ad's two
// button images. Made at start while the loading scene is up, it waits for a map scene.
class Server_FullScreenAd : public Ad_BaseObject {
 public:
  Server_FullScreenAd() : Ad_BaseObject(MenuOverlayKind::Server_FullScreenAd) {}

  std::int64_t TimeSinceAdCreated = 0;
  double TimeToKillAd = 3;
  int ApearAnimation = 0, DisapearAnimation = 0;
  static constexpr double kFadeSeconds = 0.3;
  Handle<FullScreenAdCloseButton> CloseButton;

  void SetUpPresenter() override;
  void ApplyLoadedImages() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;
  bool OverlayShown() const override { return AdIsReadyToShow == 1; }
  // Starts the fade-out (a click-through, or the close button).
  void StartFadeOut() override;

 protected:
  bool AcceptsPress(double px, double py) override;

 private:
  void Drop();
};

class FullScreenAdCloseButton : public GameObject {
 public:
  std::string IsPressedImage, IsRelasedImage;  // picture names; "" none
  int isPressed = 0;
  double initial_position_y = 0;

  void RememberPosition() { initial_position_y = y; }

  void OnCreate() override;
  void OnPress(double px, double py) override;
  void OnLeave() override;
  void OnRelease(double px, double py) override;
  void OnDraw(Canvas& canvas) override;
};

}  // namespace zel
