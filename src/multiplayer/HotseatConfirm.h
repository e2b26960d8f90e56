#pragma once
#include "core/ui/PressTracker.h"
#include "multiplayer/MenuScreenPart.h"

namespace zel {

// The play button of the hot-seat screen, with the caption above it. It lights up while two
// or more seats are taken (it recounts every 0.1 s) and, on a release with enough players,
// hands the seats to the game room.
class HotseatConfirm : public PressRules<MenuScreenPart> {
 public:
  static constexpr double kLightStep = 0.06;   // per frame
  static constexpr double kFadeInStep = 0.07;  // per frame
  static constexpr double kRecountSeconds = 0.1;
  static constexpr double kCaptionRise = 500;  // caption above the button, times scaleUI
  static constexpr const char* kDimSprite = "spr_hotseat_play_button_off";
  static constexpr const char* kLitSprite = "spr_hotseat_play_button_on";

  // `alpha` is the brightness of the lit face.
  double alphaTarget = 0;
  int steeringEnabled = 1;
  bool animatingFadeIn = true;

  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;

  void ConfirmPlayers();
  // Seats of the menu that are taken now.
  int TakenSeats() const;

 private:
  static constexpr int kRecountTimer = 0;
  void Recount();
  void DrawFace(Canvas& canvas, const char* sprite, double cy, double a, bool lit);
};

}  // namespace zel
