/*
 * Runs the shared fade of the notifications and draws their common shapes. A frame counter climbs
 * to a full fade, waits there until FadeOut has been asked for, then counts down to zero and
 * destroys the object. Subclasses draw with the alpha this yields.
 */
#include "game/Action_Notification_Base.h"

#include <algorithm>
#include <cmath>

#include "core/Fonts.h"
#include "core/Language.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"

namespace zel {

// A subclass that overrides this must call it, or it loses the depth and the invisible start.
void Action_Notification_Base::OnCreate() {
  depth = GameRoomDepth::Notifications;
  alpha = 0;
}

int Action_Notification_Base::kFadeFrames() {
  return static_cast<int>(std::lround(kFrameRate / kFadePerSecond));
}

// Only records the wish, so repeated calls do no harm; OnStep acts on it.
void Action_Notification_Base::FadeOut() {
  fade_out_asked_ = true;
}

void Action_Notification_Base::OnStep() {
  // A fixed step per frame, so a notification takes the same frames on any device. The
  // steps are counted rather than summed so that a full fade is exactly 20 frames.
  const int full = kFadeFrames();
  if (!fading_out_) {
    fade_frames_ = std::min(full, fade_frames_ + 1);
    alpha = static_cast<double>(fade_frames_) / full;
    // Asked for at frame 5, the fade-out still waits for frame 20, and the object goes at frame
    // 40.
    if (fade_frames_ >= full && fade_out_asked_) fading_out_ = true;
    return;
  }
  fade_frames_ = std::max(0, fade_frames_ - 1);
  alpha = static_cast<double>(fade_frames_) / full;
  if (fade_frames_ <= 0) Destroy();
}

// Art 100 wide with its origin at the left edge is drawn at px - 50.
bool Action_Notification_Base::DrawArt(Canvas& canvas, const std::string& art, double px, double py,
                                       double a, double scale) const {
  const SpriteInfo* info = game().assets.Sprite(art);
  if (!info) return false;
  // Centred whatever origin the art has.
  canvas.DrawSprite(art, 0, px + (info->origin_x - info->width / 2) * scale,
                    py + (info->origin_y - info->height / 2) * scale, scale, scale, 0,
                    Color::White(), a);
  return true;
}

// The face lies 8 units inside the rim, and the text is fitted to 160 of its 174 units.
void Action_Notification_Base::DrawLabelPill(Canvas& canvas, Color rim, Color face,
                                             const std::string& string_id, double a) const {
  FillRoundRect(canvas, x - 95, y - 55, x + 95, y + 55, 26, rim, a);
  FillRoundRect(canvas, x - 87, y - 47, x + 87, y + 47, 20, face, a);
  const std::string label = GetString(game(), string_id);
  TextStyle text = TextStyle::Centred(kFontText);
  text.alpha = a;
  text.xscale = text.yscale = BestFitSingleLine(game(), label, kFontText, 160, 1, 0.8);
  canvas.DrawText(text, label, x, y);
}

}  // namespace zel
