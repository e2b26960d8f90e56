/*
 * Runs a seat's remove button, which copies its position and fade from the seat each frame and has
 * its own pop-up and hide animations. A click marks the seat free and starts the hiding; the
 * seat's RemovePlayer is called only when the hiding ends.
 */
#include "multiplayer/DeletePlayerObject.h"

#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "multiplayer/HotseatPlayer.h"
#include "multiplayer/MultiplayerLayout.h"

namespace zel {

DeletePlayerObject::DeletePlayerObject(HotseatPlayer* seat) : avatarObject(seat) {}

void DeletePlayerObject::OnCreate() {
  MenuScreenPart::OnCreate();
  depth = mp::kRemoveButtonDepth;
  alpha = 0;
  double w, h;
  SpriteSizeOr(game(), kSprite, mp::kRemoveButtonSize, mp::kRemoveButtonSize, w, h);
  // Both sides grow by 2.75 around the centre: a picture 40 wide takes touches over 110.
  SetHitBox(-w / 2 * kTouchGrowth, -h / 2 * kTouchGrowth, w / 2 * kTouchGrowth,
            h / 2 * kTouchGrowth);
  FollowSeat();
}

void DeletePlayerObject::FollowSeat() {
  HotseatPlayer* seat = avatarObject.get();
  if (!seat) return;
  x = seat->x + kOffsetX;
  y = seat->y + kOffsetY;
  fadingAlpha = seat->fadingAlpha;
}

void DeletePlayerObject::PopUp() {
  animatingPopUp = 1;
  animatingHide = 0;
}

// Cancels a running pop-up, since both animations write the same alpha and scale.
void DeletePlayerObject::DeletePlayer() {
  // The seat counts as free from now on, before any animation has run.
  if (HotseatPlayer* seat = avatarObject.get()) seat->ready = 0;
  animatingHide = 1;
  animatingPopUp = 0;
}

void DeletePlayerObject::OnStep() {
  HotseatPlayer* seat = avatarObject.get();
  if (!seat) {
    // The return matters: the code below uses the seat without checking it again.
    Destroy();
    return;
  }
  FollowSeat();
  if (animatingPopUp == 1) {
    alpha = scale = mp::Approach(alpha, 1, kPopUpStep);
    if (alpha >= 1) {
      animatingPopUp = 0;
      steeringEnabled = 1;
    }
  }
  if (animatingHide == 1) {
    alpha = scale = mp::Approach(alpha, 0, kHideStep);
    if (alpha <= 0) {
      animatingHide = 0;
      steeringEnabled = 0;
      seat->RemovePlayer();
    }
  }
}

// `steeringEnabled` stays 1 until the hiding is over, so the animation flags are what stop a
// second click in the meantime.
bool DeletePlayerObject::InputAllowed() {
  if (!MenuInputOpen() || animatingPopUp == 1 || animatingHide == 1) return false;
  return steeringEnabled == 1 && alpha >= 1;
}

void DeletePlayerObject::OnClick() {
  DeletePlayer();
  PlaySound(game(), "RemovePlayerSound", 0);
}

void DeletePlayerObject::OnDraw(Canvas& canvas) {
  // The button's own animation and the seat's fade multiply, so either one at zero hides it.
  const double a = alpha * fadingAlpha;
  if (scale <= 0 || a <= 0) return;
  const double cy = SceneY();
  if (game().assets.HasSprite(kSprite)) {
    canvas.DrawSprite(kSprite, 0, x, cy, scale, scale, 0, Color::White(), a);
    return;
  }
  const double r = mp::kRemoveButtonSize / 2 * scale;
  canvas.FillCircle(x, cy, r, Color::White(), a);
  canvas.FillCircle(x, cy, r - 4 * scale, Color::Rgb(220, 50, 60), a);
  const double d = r * 0.42;
  canvas.DrawLine(x - d, cy - d, x + d, cy + d, 6 * scale, Color::White(), a);
  canvas.DrawLine(x - d, cy + d, x + d, cy - d, 6 * scale, Color::White(), a);
}

}  // namespace zel
