/*
 * Shows the map figure's ad over a dark veil, with a close button that counts down before it
 * unlocks. The panel and the button hold handles to each other: the panel passes its alpha to the
 * button, and the button tells the panel to fade out. A click-through starts the same fade-out, at
 * whose end the panel destroys itself and, with it, the close buttons and map figures of the
 * scene. LayOutView has to run before PlaceOnView, which reads the panel's position and scale.
 */
#include "ads/LadyFullScreen.h"

#include <cmath>

#include "ads/AdDepth.h"
#include "ads/AdLink.h"
#include "ads/Ad_BaseObject.h"
#include "ads/ServerAdsData.h"
#include "ads/WatchAdLady.h"
#include "core/Analytics.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"

namespace zel {

namespace {
// Size of the panel's picture in scene units before scaling; a panel opened before the
// picture arrived uses a card of this size.
void PictureSize(Game& g, const std::string& name, double& w, double& h) {
  // Sprite is asked only for a picture that exists; otherwise the card is 400 by 600.
  const SpriteInfo* info = g.assets.HasPicture(name) ? g.assets.Sprite(name) : nullptr;
  w = info ? info->width : 400;
  h = info ? info->height : 600;
}
}  // namespace

void LadyFullScreen::OnCreate() {
  persistent = true;
  screen_fixed = true;
  depth = AdDepth::FullScreen;
}

bool LadyFullScreen::ConsentPanelUp() const {
  return ConsentPanelIn(scene());
}

void LadyFullScreen::LayOutView() {
  const View& v = scene().view();
  double w = 0, h = 0;
  PictureSize(game(), sprite, w, h);
  // With the origin in the centre, x and y mark the middle of the picture, as HitTest and the card
  // in OnDraw assume.
  if (game().assets.HasPicture(sprite)) game().assets.SetPictureOrigin(sprite, w / 2, h / 2);
  x = v.x + v.w / 2;
  // Kept without the view's own y, which OnDraw and HitTest add or subtract when they run.
  y = v.h / 2;
  initial_pos_y = y;
  // The scale is 1 at a view height of 1280 and 0.75 at 960.
  xscale = yscale = v.h / 1280;
  alpha = 0;
  if (LadyCloseButton* b = closeButton.get()) b->alpha = 0;
}

void LadyFullScreen::OnStep() {
  const double dt = delta_time_sec(game());
  if (apear_animation) {
    alpha = std::min(1.0, alpha + 2 * dt);
    if (alpha >= 1) apear_animation = 0;
  }
  if (disapear_animation) {
    alpha -= 2 * dt;
    if (alpha <= 0) {
      alpha = 0;
      Destroy();
      // Leaves at once, so the button's alpha is not touched after the panel has been destroyed.
      return;
    }
  }
  if (LadyCloseButton* b = closeButton.get()) b->alpha = alpha;
}

void LadyFullScreen::OnDraw(Canvas& canvas) {
  const View& v = scene().view();
  // The veil follows the panel's alpha: at 0.5 it is drawn at 0.4.
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), bg_max_alpha * alpha);
  if (game().assets.HasPicture(sprite)) {
    canvas.DrawSprite(sprite, 0, x, y + v.y, xscale, yscale, 0, Color::White(), alpha);
    return;
  }
  // Still downloading: a plain card where the picture will stand.
  double w = 0, h = 0;
  PictureSize(game(), sprite, w, h);
  const double hw = w * xscale / 2, hh = h * yscale / 2;
  canvas.FillRect(x - hw, y + v.y - hh, x + hw, y + v.y + hh, Color::Rgb(46, 58, 110), alpha);
}

bool LadyFullScreen::HitTest(double px, double py) const {
  double w = 0, h = 0;
  PictureSize(game(), sprite, w, h);
  // Brings the touch into the same measure as y, which lacks the view's offset.
  py -= scene().view().y;
  return std::abs(px - x) <= w * xscale / 2 && std::abs(py - y) <= h * yscale / 2;
}

void LadyFullScreen::OnPress(double px, double py) {
  if (ConsentPanelUp()) return;
  LadyCloseButton* b = closeButton.get();
  // A press on the close button belongs to that button and must not begin a click-through.
  if (b && b->HitTest(px, py)) return;
  isPressed = 1;
}

void LadyFullScreen::OnLeave() {
  isPressed = 0;
}

void LadyFullScreen::OnRelease(double px, double py) {
  if (!isPressed) return;
  isPressed = 0;
  LadyCloseButton* b = closeButton.get();
  // A press that began on the ad but ends on the close button opens nothing.
  if (b && b->HitTest(px, py)) return;
  HandleAdClick();
}

void LadyFullScreen::HandleAdClick() {
  // Once the fade-out runs, further taps are ignored, so one ad gives at most one click-through.
  if (disapear_animation) return;
  RecordAdWatched(game(), AdName);
  StartFadeOut();
  Analytics_SendEvent(game(), "Server_Ads_Clicked", AdName);
  OpenAdLink(game(), url);
}

void LadyFullScreen::StartFadeOut() {
  // If both flags stayed set, OnStep would add and subtract the same amount and the fade-out would
  // stall.
  apear_animation = 0;
  disapear_animation = 1;
}

void LadyFullScreen::OnDestroy() {
  Scene& s = scene();
  for (LadyCloseButton* b : s.All<LadyCloseButton>()) b->Destroy();
  for (WatchAdLady* lady : s.All<WatchAdLady>()) lady->Destroy();
}

void LadyCloseButton::OnCreate() {
  persistent = true;
  screen_fixed = true;
  depth = AdDepth::FullScreenButton;
  currentTime = game().globals.WaitInPrizeAd;
  xscale = yscale = 1.25;
}

bool LadyCloseButton::ConsentPanelUp() const {
  return ConsentPanelIn(scene());
}

void LadyCloseButton::PlaceOnView() {
  LadyFullScreen* panel = ladyAd.get();
  if (!panel) return;
  double w = 0, h = 0;
  PictureSize(game(), panel->sprite, w, h);
  // The button sits 25 units in from the panel's top left corner. For a 400 by 600 card at scale 1
  // centred on (360, 640), that is (185, 365).
  x = panel->x - w * panel->xscale / 2 + 25;
  y = panel->y - h * panel->yscale / 2 + 25;
  Game& g = game();
  for (const std::string& name : {buttonImage, pressedImage}) {
    if (!g.assets.HasPicture(name)) continue;
    // Both faces take their origin from the released picture when it is there, so the button does
    // not shift when pressed.
    const SpriteInfo* released =
        g.assets.HasPicture(buttonImage) ? g.assets.Sprite(buttonImage) : g.assets.Sprite(name);
    g.assets.SetPictureOrigin(name, released->width / 2, released->height / 2);
  }
  sprite = g.assets.HasPicture(buttonImage) ? buttonImage : "";
  // Without its picture yet the button is a disc of this size.
  if (sprite.empty()) SetHitBox(-24, -24, 24, 24);
}

bool LadyCloseButton::HitTest(double px, double py) const {
  if (!sprite.empty() && !game().assets.HasPicture(sprite)) return false;
  return GameObject::HitTest(px, py);
}

void LadyCloseButton::OnStep() {
  currentTime -= delta_time_sec(game());
}

void LadyCloseButton::OnDraw(Canvas& canvas) {
  Game& g = game();
  const double dy = scene().view().y;
  const std::string& face =
      isPressed && g.assets.HasPicture(pressedImage) ? pressedImage : buttonImage;
  // While time is left the face is grey and at 0.6 of the alpha; afterwards it is drawn in full.
  const bool locked = currentTime > 0;
  const Color tint = locked ? Color::Rgb(128, 128, 128) : Color::White();
  const double a = locked ? 0.6 * alpha : alpha;
  if (g.assets.HasPicture(face))
    canvas.DrawSprite(face, 0, x, y + dy, 1, 1, 0, tint, a);
  else
    canvas.FillCircle(x, y + dy, 24, tint, a);
  if (!locked) return;
  TextStyle style = TextStyle::Centred(get_fnt_Lato_Heavy_90px(g), font_scale);
  style.alpha = alpha;
  // Rounded up, so 2.3 seconds left reads 3 and the count never shows 0 while the button is
  // locked.
  canvas.DrawText(style, std::to_string(static_cast<int>(std::ceil(currentTime))), x, y + dy - 8);
}

bool LadyCloseButton::InputAllowed() {
  // A press counts only after the countdown has run out and with no consent panel up.
  return !ConsentPanelUp() && currentTime <= 0;
}

void LadyCloseButton::OnClick() {
  if (!ConsentPanelUp()) CloseLadyView();
}

void LadyCloseButton::CloseLadyView() {
  if (LadyFullScreen* panel = ladyAd.get()) panel->StartFadeOut();
}

}  // namespace zel
