/*
 * The figure's life on the map is driven by a few flags. Loaded pictures, a scene start and the
 * visibility timer all lead to UpdateLadyVisibility, which decides whether the figure takes part
 * and, if so, has SetUpPresenter place it just outside the view. After that OnStep compares the
 * view's top with a scroll threshold and slides x between two resting positions, which OnDraw
 * reads. AdIsReadyToShow gates stepping, drawing and touch alike. A press released on the figure
 * ends in HandleAdClick, which opens the ad, retires the figure and pays the prize.
 */
#include "ads/WatchAdLady.h"

#include <cmath>

#include "ads/AdDepth.h"
#include "ads/LadyFullScreen.h"
#include "core/Globals.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "core/WorldHelpers.h"
#include "core/ui/MenuGates.h"
#include "engine/Canvas.h"
#include "game/Tickets_Panel.h"
#include "worldmap/World_Room_Controller.h"

namespace zel {

void WatchAdLady::OnCreate() {
  Ad_BaseObject::OnCreate();
  StopSelfDestruction();
}

// Side and colour are chosen separately: world 3 falls to the default and gets the red figure on
// the right, so the side cannot be told from the sprite.
void WatchAdLady::GetLadyForWorld() {
  switch (game().userPreferences().currentWorld) {
    case 1:
    case 5:
    case 10:
    case 11:
    case 14:
      current_side = 0;
      sprite = blue_lady;
      break;
    case 2:
    case 6:
    case 8:
    case 12:
      current_side = 1;
      sprite = red_lady;
      break;
    default:
      current_side = 0;
      sprite = red_lady;
      break;
  }
}

// With a view 480 wide and a figure 200 wide, the right side rests at 480 and hides at 680, while
// the left side rests at 0 and hides at -200. On the right, x is the figure's outer edge.
void WatchAdLady::SetUpPresenter() {
  depth = AdDepth::MapFigure;
  GetLadyForWorld();
  const View& v = scene().view();
  const SpriteInfo* figure = game().assets.Sprite(sprite);
  const double w = figure ? figure->width : 0;
  on_y_position = v.h / 2;
  if (current_side == 0) {
    active_position = v.w;
    unactive_position = v.w + w;
    xscale = -1;
  } else {
    active_position = 0;
    unactive_position = -w;
    xscale = 1;
  }
  x = unactive_position;
  isActive = 0;
  apear_animation = disapear_animation = 0;
}

void WatchAdLady::ApplyLoadedImages() {
  Game& g = game();
  const Ad_Transfer_Object* rec = AdDataTransferObject.get();
  if (!rec || !AdPictureExists(g, rec->AdImage) || !AdPictureExists(g, rec->ButtonPressedImage) ||
      !AdPictureExists(g, rec->ButtonReleasedImage)) {
    Destroy();
    return;
  }
  UpdateLadyVisibility();
}

void WatchAdLady::OnSceneStart() {
  UpdateLadyVisibility();
}

void WatchAdLady::OnTimer(int n) {
  if (n == kVisibilityTimer) UpdateLadyVisibility();
  Ad_BaseObject::OnTimer(n);
}

void WatchAdLady::UpdateLadyVisibility() {
  Game& g = game();
  if (!IsCurrentWorldRoom(g)) {
    AdIsReadyToShow = 0;
    return;
  }
  if (!scene().Exists<World_Room_Controller>()) {
    SetTimer(kVisibilityTimer, 1);
    return;
  }
  // The floor of 1 keeps the modulo below from dividing by zero. A ratio of 3 shows the figure at
  // 0, 3, 6 and so on menu enters.
  const int ratio = std::max(1, g.globals.AdsLadyEnterRatio);
  if (g.globals.MainMenuEnters % ratio == 0) {
    SetUpPresenter();
    AdIsReadyToShow = 1;
  }
}

double WatchAdLady::FigureY() const {
  // The figure lags behind the map: when the view's top moves by 100, y moves by 65, so on screen
  // it shifts only 35.
  return on_y_position + scene().view().y * move_ratio;
}

void WatchAdLady::OnStep() {
  if (AdIsReadyToShow != 1) return;
  const double dt = delta_time_sec(game());
  auto slide = [&](double target, int& flag) {
    // Each step covers a share of the distance left, about 5% at 60 frames a second. That alone
    // would never quite arrive, so the last 0.2 is snapped and the flag cleared.
    x += (target - x) * dt * deccSpeed;
    if (std::abs(target - x) < min_move_distance) {
      x = target;
      flag = 0;
    }
  };
  if (apear_animation) {
    isActive = 1;
    slide(active_position, apear_animation);
  }
  if (disapear_animation) {
    isActive = 0;
    slide(unactive_position, disapear_animation);
  }
  const double top = scene().view().y;
  // isActive changes on the first step of a slide, not at its end, so scrolling back across the
  // threshold can reverse a slide halfway.
  if (top < position_to_show_lady && !isActive && !afterAdClicked) {
    apear_animation = 1;
    disapear_animation = 0;
  } else if (top > position_to_show_lady && isActive) {
    apear_animation = 0;
    disapear_animation = 1;
  }
  y = FigureY();
}

void WatchAdLady::OnDraw(Canvas& canvas) {
  if (AdIsReadyToShow != 1) return;
  const double fy = FigureY();
  // The canvas flips a picture inside its own box; a mirrored figure's box ends at x.
  const SpriteInfo* figure = game().assets.Sprite(sprite);
  const double left = current_side == 0 && figure ? x - figure->width : x;
  canvas.DrawSprite(sprite, 0, left, fy, xscale, 1, 0, Color::White(), alpha);
  const double m = Mirror();
  // The badge mirrors with the figure: x - 95 tilted by 10 on the right, x + 95 tilted by -10 on
  // the left.
  canvas.DrawSprite(prize_sprite, 0, x + 95 * m, fy + 1, 1, 1, -10 * m, Color::White(), alpha);
}

bool WatchAdLady::HitTest(double px, double py) const {
  return AdIsReadyToShow == 1 && Ad_BaseObject::HitTest(px, py);
}

bool WatchAdLady::AcceptsPress(double, double) {
  return AdIsReadyToShow == 1 && MainMenuControllEnable(game()) == 1 &&
         !MultiPlayerMenuOpen(game());
}

void WatchAdLady::OnRelease(double, double) {
  if (!isPressed) return;
  // Cleared before the menu check, so a press released while the menu is blocked is dropped
  // instead of staying pending.
  isPressed = 0;
  if (MainMenuControllEnable(game()) == 1) HandleAdClick();
}

void WatchAdLady::HandleAdClick() {
  // afterAdClicked lets one figure pay only once, and also stops OnStep from sliding it back in.
  if (afterAdClicked || !AdDataTransferObject) return;
  const Ad_Transfer_Object& rec = *AdDataTransferObject;
  Scene& s = scene();
  // 1-3.
  auto* panel = s.Create<LadyFullScreen>();
  panel->sprite = rec.AdImage;
  panel->url = rec.AddressUrl;
  panel->AdName = rec.AdName;
  auto* close = s.Create<LadyCloseButton>();
  close->buttonImage = rec.ButtonReleasedImage;
  close->pressedImage = rec.ButtonPressedImage;
  close->ladyAd = Handle<LadyFullScreen>(panel);
  panel->closeButton = Handle<LadyCloseButton>(close);
  panel->LayOutView();
  close->PlaceOnView();
  // 4.
  afterAdClicked = 1;
  apear_animation = 0;
  disapear_animation = 1;
  // 5.
  Game& g = game();
  g.userPreferences().gameStartCounter += g.globals.ForAdPrize;
  SaveUserPreferences(g);
  if (Tickets_Panel* tickets = s.First<Tickets_Panel>()) tickets->AnimateCountChange();
}

}  // namespace zel
