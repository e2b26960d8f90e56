#pragma once
#include "core/ui/PressTracker.h"
#include "engine/Handle.h"
#include "multiplayer/MenuScreenPart.h"

namespace zel {

class HotseatPlayer;

// The small remove button of a hot-seat seat. It stands at the seat's upper right corner,
// follows the seat, fades with it and ends with it. It pops up when its seat is taken and
// has come to rest; a release on it frees the seat at once and, once it has hidden again,
// takes the seat's player away. Its touch area is well larger than its picture.
class DeletePlayerObject : public PressRules<MenuScreenPart> {
 public:
  static constexpr double kPopUpStep = 0.07, kHideStep = 0.13;  // per frame
  static constexpr double kOffsetX = 135, kOffsetY = 25;        // from the seat's origin
  static constexpr double kTouchGrowth = 2.75;
  static constexpr const char* kSprite = "spr_hotseat_remove_button";

  Handle<HotseatPlayer> avatarObject;
  double scale = 0;
  int animatingPopUp = 0, animatingHide = 0;
  int steeringEnabled = 0;

  explicit DeletePlayerObject(HotseatPlayer* seat);

  void OnCreate() override;
  void OnStep() override;
  void OnDraw(Canvas& canvas) override;
  bool InputAllowed() override;
  void OnClick() override;
  // The seat leads: the button fades and moves with it.
  void LeaveScreen() override {}
  void MoveWithPanel(double) override {}

  void PopUp();
  void DeletePlayer();

 private:
  void FollowSeat();
};

}  // namespace zel
