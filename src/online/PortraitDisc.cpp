/*
 * Keeps one sprite in a render target, so that repeated draws only cut a disc from it. Draw
 * rebuilds the target when none exists or another sprite name is asked for. The owner has to call
 * Release, as the class declares no destructor to do it.
 */
#include "online/PortraitDisc.h"

#include <cmath>

#include "engine/Assets.h"
#include "engine/Engine.h"

namespace zel {

void PortraitDisc::Draw(Canvas& canvas, Assets& assets, const std::string& sprite, double cx,
                        double cy, double radius, double alpha) {
  const SpriteInfo* info = assets.Sprite(sprite);
  if (!info) return;
  if (!target_.texture || drawn_ != sprite) {
    canvas.DestroyTarget(target_);
    const double px = canvas.scale();
    // Sized in display pixels and rounded up: a sprite 101 wide at scale 1.5 gets 152.
    target_ = canvas.CreateTarget(static_cast<int>(std::ceil(info->width * px)),
                                  static_cast<int>(std::ceil(info->height * px)));
    if (!target_.texture) return;
    canvas.PushTarget(target_, px);
    // Drawing at the sprite's own origin puts its top left corner at the target's (0, 0).
    canvas.DrawSprite(sprite, 0, info->origin_x, info->origin_y);
    canvas.PopTarget();
    drawn_ = sprite;
  }
  canvas.DrawTargetDisc(target_, cx, cy, radius, 0, 0, 360, alpha);
}

void PortraitDisc::Release(Engine& engine) {
  if (!target_.texture) return;
  if (Canvas* c = engine.canvas()) c->DestroyTarget(target_);
  // Clearing the target makes a second Release return at once and a later Draw build it anew.
  target_ = RenderTarget{};
}

}  // namespace zel
