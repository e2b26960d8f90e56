/*
 * Default drawing, hit testing, countdown timers and destruction for scene objects. Drawing and
 * hit testing share position, scale and view offset, while timers rely on the engine's frame
 * number and timer stage.
 */
#include "engine/Object.h"

#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace zel {

void Object::OnDraw(Canvas& canvas) {
  if (sprite.empty()) return;
  double dy = screen_fixed ? scene().view().y : 0;
  canvas.DrawSprite(sprite, static_cast<int>(frame), x, y + dy, xscale, yscale, angle, tint, alpha);
}

void Object::SetHitBox(double left, double top, double right, double bottom) {
  has_hit_box_ = true;
  hit_left_ = left;
  hit_top_ = top;
  hit_right_ = right;
  hit_bottom_ = bottom;
}

bool Object::HitTest(double px, double py) const {
  // Undoes the view offset that OnDraw adds.
  if (screen_fixed) py -= scene_->view().y;
  double l, t, r, b;
  if (has_hit_box_) {
    l = hit_left_;
    t = hit_top_;
    r = hit_right_;
    b = hit_bottom_;
  } else {
    if (sprite.empty()) return false;
    const SpriteInfo* info = engine_->assets().Sprite(sprite);
    if (!info) return false;
    l = -info->origin_x;
    t = -info->origin_y;
    r = info->width - info->origin_x;
    b = info->height - info->origin_y;
  }
  double x1 = x + l * xscale, x2 = x + r * xscale;
  double y1 = y + t * yscale, y2 = y + b * yscale;
  // A negative scale flips the edges: at x 0 and xscale -1, -10 and 30 become 10 and -30.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return px >= x1 && px <= x2 && py >= y1 && py <= y2;
}

void Object::SetTimer(int n, int frames) {
  if (n < 0 || n >= kTimerCount) return;
  timers_[n] = frames > 0 ? frames : 0;
  // Arming inside the timer stage records the frame, so TickTimers skips it: SetTimer(n, 1) from
  // OnTimer fires next frame.
  armed_in_timer_stage_[n] = engine_ && engine_->in_timer_stage() ? engine_->frame_number() : 0;
}

int Object::TimerLeft(int n) const {
  if (n < 0 || n >= kTimerCount) return 0;
  return timers_[n];
}

void Object::TickTimers() {
  const std::int64_t frame = engine_->frame_number();
  for (int n = 0; n < kTimerCount; ++n) {
    if (timers_[n] <= 0 || armed_in_timer_stage_[n] == frame) continue;
    if (--timers_[n] == 0) {
      OnTimer(n);
      // The handler may have destroyed or deactivated this object, so its later timers must not
      // run.
      if (destroyed_ || !active_) break;
    }
  }
}

void Object::Destroy() {
  if (destroyed_) return;
  // Set before OnDestroy, so a nested Destroy returns at once.
  destroyed_ = true;
  if (engine_) engine_->UnindexObject(*this);
  OnDestroy();
}

}  // namespace zel
