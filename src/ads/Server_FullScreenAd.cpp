/*
 * Presents a full-screen ad with a close button once its pictures are in. ApplyLoadedImages works
 * in numbered stages, places picture and button and starts the fade-in; a failed stage destroys
 * the ad. From then on OnStep fades both, and a release on the button starts the fade-out, at
 * whose end the ad destroys itself. The button is a separate object that is given the ad's alpha
 * and goes with it.
 */
#include "ads/Server_FullScreenAd.h"

#include "ads/AdDepth.h"
#include "core/WorldHelpers.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"

namespace zel {

void Server_FullScreenAd::SetUpPresenter() {
  depth = AdDepth::FullScreen;
  screen_fixed = true;
  TimeSinceAdCreated = game().clock->NowMicros();
  // In seconds, while the clock counts microseconds: 3 becomes 3,000,000, so pictures applied 3.1
  // seconds after this point are too late.
  TimeToKillAd = 3;
}

void Server_FullScreenAd::Drop() {
  Destroy();
}

void Server_FullScreenAd::ApplyLoadedImages() {
  Game& g = game();
  // 1.
  if (static_cast<double>(g.clock->NowMicros() - TimeSinceAdCreated) > TimeToKillAd * 1e6)
    return Drop();
  if (!AdDataTransferObject) return Drop();
  Ad_Transfer_Object& rec = *AdDataTransferObject;
  // 2.
  if (!AdPictureExists(g, rec.AdImage)) return Drop();
  sprite = rec.AdImage;
  g.assets.SetPictureOrigin(sprite, 0, 0);
  const SpriteInfo* ad = g.assets.Sprite(sprite);
  const View& v = scene().view();
  x = v.x + (v.w - ad->width) / 2;
  // Unlike x, y leaves out the view's offset, because OnDraw adds it.
  y = (v.h - ad->height) / 2;
  // 3.
  if (!AdPictureExists(g, rec.ButtonPressedImage)) return Drop();
  const SpriteInfo* pressed = g.assets.Sprite(rec.ButtonPressedImage);
  // Half the picture's size in from the ad's corner, so that with the origin centred below the two
  // corners meet.
  auto* button =
      scene().CreateAt<FullScreenAdCloseButton>(x + pressed->width / 2, y + pressed->height / 2);
  // Stored before the next check, so that a drop there lets OnDestroy remove the button too.
  CloseButton = Handle<FullScreenAdCloseButton>(button);
  g.assets.SetPictureOrigin(rec.ButtonPressedImage, pressed->width / 2, pressed->height / 2);
  button->IsPressedImage = rec.ButtonPressedImage;
  button->sprite = rec.ButtonPressedImage;
  button->RememberPosition();
  // 4.
  if (!AdPictureExists(g, rec.ButtonReleasedImage)) return Drop();
  const SpriteInfo* released = g.assets.Sprite(rec.ButtonReleasedImage);
  g.assets.SetPictureOrigin(rec.ButtonReleasedImage, released->width / 2, released->height / 2);
  button->IsRelasedImage = rec.ButtonReleasedImage;
  // 5.
  alpha = 0;
  button->alpha = 0;
  ApearAnimation = 1;
  AdIsReadyToShow = 1;
}

void Server_FullScreenAd::StartFadeOut() {
  // With both flags set, OnStep would add and subtract the same step and the fade could stand
  // still.
  ApearAnimation = 0;
  DisapearAnimation = 1;
}

void Server_FullScreenAd::OnStep() {
  if (!IsCurrentWorldRoom(game())) return;
  const double step = 1.0 / (kFadeSeconds * kFrameRate);
  if (ApearAnimation) {
    alpha = std::min(1.0, alpha + step);
    if (alpha >= 1) ApearAnimation = 0;
  }
  if (DisapearAnimation) {
    alpha = std::max(0.0, alpha - step);
    if (alpha <= 0) {
      Destroy();
      return;
    }
  }
  if (FullScreenAdCloseButton* b = CloseButton.get()) b->alpha = alpha;
}

bool Server_FullScreenAd::AcceptsPress(double px, double py) {
  if (!Ad_BaseObject::AcceptsPress(px, py) || ApearAnimation) return false;
  FullScreenAdCloseButton* b = CloseButton.get();
  // Presses over the close button are left to it, so closing does not count as a press on the ad.
  return !(b && b->HitTest(px, py));
}

void Server_FullScreenAd::OnDraw(Canvas& canvas) {
  if (AdIsReadyToShow != 1) return;
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y - 500, v.x + v.w, v.y + v.h + 500, Color::Black(), 0.4 * alpha);
  canvas.DrawSprite(sprite, 0, x, y + v.y, 1, 1, 0, Color::White(), alpha);
}

void Server_FullScreenAd::OnDestroy() {
  // The button is persistent and would otherwise stay behind without its ad.
  if (FullScreenAdCloseButton* b = CloseButton.get()) b->Destroy();
  Ad_BaseObject::OnDestroy();
}

void FullScreenAdCloseButton::OnCreate() {
  persistent = true;
  screen_fixed = true;
  depth = AdDepth::FullScreenButton;
  // The touch area is twice the drawn image around its centre.
  xscale = yscale = 2;
}

void FullScreenAdCloseButton::OnPress(double, double) {
  if (!ConsentPanelIn(scene())) isPressed = 1;
}

void FullScreenAdCloseButton::OnLeave() {
  // Sliding off cancels the press, so a later release does not close the ad.
  if (!ConsentPanelIn(scene())) isPressed = 0;
}

void FullScreenAdCloseButton::OnRelease(double, double) {
  if (ConsentPanelIn(scene()) || !isPressed) return;
  isPressed = 0;
  for (Server_FullScreenAd* ad : scene().All<Server_FullScreenAd>()) ad->StartFadeOut();
}

void FullScreenAdCloseButton::OnDraw(Canvas& canvas) {
  const double dy = scene().view().y;
  Game& g = game();
  if (isPressed && g.assets.HasPicture(IsPressedImage)) {
    canvas.DrawSprite(IsPressedImage, 0, x, y + dy, 1, 1, 0, Color::White(), alpha);
  } else if (g.assets.HasPicture(IsRelasedImage)) {
    // Without a pressed picture, the released one is drawn at about half brightness to show the
    // press.
    const Color tint = isPressed ? Color::Rgb(128, 128, 128) : Color::White();
    canvas.DrawSprite(IsRelasedImage, 0, x, y + dy, 1, 1, 0, tint, alpha);
  }
}

}  // namespace zel
