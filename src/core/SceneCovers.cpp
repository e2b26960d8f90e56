/*
 * Draws the covers that hide a scene change. Both kinds share the art, depth and scale set up in
 * SceneCover and differ only in how OnStep moves the opacity. The step is scaled by the frame's
 * time, so a fade lasts as long at any frame rate: 0.25 s to cover, 0.5 s to clear.
 */
#include "core/SceneCovers.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"

namespace zel {

namespace {
constexpr int kCoverDepth = 1'000'000;  // above everything
}

int LeaveRoomAnimation::LeaveFrames() {
  return SecondsToFrames(TimeToLeaveRoom);
}

double CoverScaleFor(int display_width, int display_height, double view_height,
                     double cover_height) {
  // Only displays narrower than 9:16 (0.5625) need stretching: 1080 x 2400 gives 0.45, so a view
  // 2400 high and art 1920 high give a scale of 1.25. A zero display height or missing art gives 1
  // instead of a division by zero.
  double ratio = display_height > 0 ? static_cast<double>(display_width) / display_height : 1;
  if (ratio < 0.5625 && cover_height > 0) return view_height / cover_height;
  return 1;
}

void SceneCover::OnCreate() {
  depth = kCoverDepth;
  FitCoverSprite();
}

// The scale is worked out once, on creation, so a later change of the view's height needs another
// call.
void SceneCover::FitCoverSprite() {
  const SpriteInfo* info = game().assets.Sprite(kCoverSprite);
  cover_scale = CoverScaleFor(globals().DisplayWidth, globals().DisplayHeight, scene().view().h,
                              info ? info->height : 0);
}

void SceneCover::OnDraw(Canvas& canvas) {
  // Centred on the view, so it follows a scrolled map.
  const View& v = scene().view();
  canvas.DrawSprite(kCoverSprite, 0, v.x + v.w / 2, v.y + v.h / 2, cover_scale, cover_scale, 0,
                    Color::White(), opacity);
}

void LeaveRoomAnimation::OnStep() {
  opacity = std::min(opacity + AnimationSpeed * delta_time_sec(game()), 1.0);
}

void EnterRoomAnimation::OnStep() {
  opacity = std::max(opacity - AnimationSpeed * delta_time_sec(game()), 0.0);
  if (opacity <= 0) Destroy();
}

}  // namespace zel
