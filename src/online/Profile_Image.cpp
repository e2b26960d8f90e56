/*
 * Draws one chooser portrait as background, disc and ring, with size and opacity worked out from
 * its present x on every draw, so moving it is enough to update both.
 */
#include "online/Profile_Image.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"

namespace zel {

namespace {
constexpr const char* kBgSprite = "spr_profile_disc_bg";
constexpr const char* kRingSprite = "spr_profile_ring";
}  // namespace

void Profile_Image::OnCreate() {
  screen_fixed = true;
  depth = 880'001;
  alpha = 0;
}

double Profile_Image::ScaleFactor() const {
  const View& v = scene().view();
  const double d = std::abs(x - (v.x + v.w / 2));
  // With a spacing of 200, a portrait 100 off centre gets 0.7 + 0.3 * 0.5 = 0.85; from one spacing
  // away it stays at 0.7.
  return std::clamp(kMinScale + (1 - kMinScale) * (1 - d / spacing_), kMinScale, 1.0);
}

double Profile_Image::AlphaFactor() const {
  const View& v = scene().view();
  const double d = std::abs(x - (v.x + v.w / 2));
  // Opacity falls over half the view's width instead: in a view 1000 wide, 250 off centre gives
  // 0.75.
  return std::clamp(kMinAlpha + (1 - kMinAlpha) * (1 - d / (v.w / 2)), kMinAlpha, 1.0);
}

void Profile_Image::OnDestroy() {
  disc_.Release(engine());
}

void Profile_Image::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const SpriteInfo* info = game().assets.Sprite(portrait_);
  if (!info) return;
  const double sc = ScaleFactor(), a = alpha * AlphaFactor();
  const double cy = scene().view().y + y;
  canvas.DrawSprite(kBgSprite, 0, x, cy, sc, sc, 0, Color::White(), a);
  // The radius takes the same scale as the background and ring, so the three stay matched.
  disc_.Draw(canvas, game().assets, portrait_, x, cy, info->width / 2 * sc, a);
  canvas.DrawSprite(kRingSprite, 0, x, cy, sc, sc, 0, Color::White(), a);
}

}  // namespace zel
