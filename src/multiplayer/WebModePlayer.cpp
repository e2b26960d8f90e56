/*
 * Animates one seat of the web search as a small state machine: searching, avatar found, name
 * shown. Two portrait slots roll downward in turn through a clipped window until a player is
 * revealed and the stop timer has fired; then the roll settles on that player's portrait and the
 * name fades in. A seat marked goToGameRoom tells the menu to arm the game start once its name is
 * fully visible. The own seat skips the roll and draws its portrait directly.
 */
#include "multiplayer/WebModePlayer.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/Names.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "engine/TextInk.h"
#include "game/GameRoomLayout.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerLayout.h"

namespace zel {

namespace {

std::string FrameSprite(int colour) {
  return "spr_avatar_bg_mp_" + std::to_string(colour);
}

}  // namespace

void WebModePlayer::OnCreate() {
  MenuScreenPart::OnCreate();
  colorId = static_cast<int>(playerColor);
  fadingAlpha = 0;
  // Two fixed portraits stand in the roll before it starts.
  const auto& men = game().ManProfiles;
  const auto& women = game().WomanProfiles;
  // One slot waits a portrait's height above the window while the other fills it. An empty profile
  // list gives an empty name, which the draw skips.
  slots[0] = {men.empty() ? "" : men.front(), -H()};
  slots[1] = {women.empty() ? "" : women.front(), 0};
}

double WebModePlayer::H() const {
  return mp::kPortraitBox;
}

double WebModePlayer::FrameWidth() const {
  double w, h;
  SpriteSizeOr(game(), FrameSprite(colorId), mp::kSeatFrameW, mp::kSeatFrameH, w, h);
  return w;
}

// Must be called after isUser is set, since that decides between a fixed portrait and a roll.
// Until it runs, the seat is not drawn.
void WebModePlayer::SetUpWebSeat() {
  set_up = true;
  colorId = static_cast<int>(playerColor);
  if (isUser == 1) {
    const UserPreferences& p = game().userPreferences();
    avatar = GetAvatar(game(), p.user_gender == 1 ? 1 : 2, p.user_image);
    slots[0] = {avatar, 0};
    return;
  }
  // Each seat draws its own delay, so the rolls need not start together.
  SetTimer(kRollStartTimer, SecondsToFrames(game().random.Real(0.05, 0.2)));
}

void WebModePlayer::FitSeatName() {
  // The scale must be set before the ink is measured, because NameStyle uses it.
  playerNameScale = BestFitSingleLine(game(), playerName, kFontText, kNameWidth, 1, kNameMaxScale);
  // Capitals stand above the line's middle: the name's ink, not its line, is centred on the
  // band.
  const InkBox ink = MeasureTextInk(game().assets, NameStyle(), playerName);
  // Ink from -14 to 6 has its middle at -4, so the name is drawn 4 units lower.
  name_dy_ = ink.empty ? 0 : -(ink.top + ink.bottom) / 2;
}

TextStyle WebModePlayer::NameStyle() const {
  return TextStyle::Centred(kFontText, playerNameScale);
}

// Stores the player but does not end the roll: Roll also waits for the flag set by the stop timer.
// The avatar must be in place before ready can take effect there.
void WebModePlayer::Reveal(int g, int avatar_index, const std::string& name) {
  ready = 1;
  gender = g;
  avatar = GetAvatar(game(), g, avatar_index);
  playerName = StringUpperPolishCharacters(name);
  FitSeatName();
}

void WebModePlayer::StopRollingAfter(double seconds) {
  // At least one frame, even when the seconds round to zero.
  SetTimer(kStopTimer, std::max(1, SecondsToFrames(seconds)));
}

void WebModePlayer::OnTimer(int n) {
  // A start timer that fires late must not restart a roll that has already found its player.
  if (n == kRollStartTimer && isUser == 0 && !animatingAvatarFound && !animatingShowName)
    animatingSearching = true;
  else if (n == kStopTimer)
    endAnimatingSearching = true;
}

void WebModePlayer::OnStep() {
  // Skipped during a fade-out, which this would otherwise pull back toward 1.
  if (!animatingFadeOut) fadingAlpha = mp::Approach(fadingAlpha, 1, kFadeInStep);
  if (animatingSearching)
    Roll();
  else if (animatingAvatarFound)
    Settle();
  else if (animatingShowName) {
    nameLabelAlpha = mp::Approach(nameLabelAlpha, 1, kNameFadeStep);
    if (nameLabelAlpha >= 1) {
      animatingShowName = false;
      // Arming waits for the name's fade to end, so the last player is seen before the game
      // starts.
      if (goToGameRoom == 1)
        if (MultiPlayerMenu* m = menu()) m->ArmGameStart();
    }
  }
  MenuScreenPart::OnStep();
}

// A slot moves from -120 to 120 in 14 frames of 18 units, the last one cut short, and jumps back
// above the window on the next. Portraits are swapped at that jump, where the slot is out of
// sight. The found player's portrait can therefore enter only at a wrap, after both the reveal and
// the stop timer.
void WebModePlayer::Roll() {
  const double h = H();
  for (int i = 0; i < 2; ++i) {
    Slot& slot = slots[i];
    if (slot.offset < h) {
      slot.offset = std::min(slot.offset + animatingSpeed, h);
      continue;
    }
    slot.offset = -h;
    if (endAnimatingSearching && ready == 1) {
      slot.portrait = avatar;
      animatingSearching = false;
      animatingAvatarFound = true;
      settle_slot_ = i;
      speed_ = animatingSpeed;
      return;  // the other slot waits for the next frame
    }
    slot.portrait = PickRandomProfileImageInMultiplayer(game(), RandomGender(game()));
  }
}

// The speed falls by 0.7 a frame from 18 and turns negative on the 26th. The chosen slot starts at
// -120, passes the window's middle, reaches about 102 below it, then rolls back up and crosses 0
// on the 43rd frame, where it is set to exactly 0.
void WebModePlayer::Settle() {
  speed_ -= kSettleSlowing;
  for (Slot& slot : slots) slot.offset += speed_;
  // The speed test is needed because the slot also starts below 0; without it the settling would
  // end on its first frame.
  if (speed_ < 0 && slots[settle_slot_].offset < 0) {
    slots[settle_slot_].offset = 0;
    // The other slot is parked a full height above, outside the clip.
    slots[1 - settle_slot_].offset = -H();
    animatingAvatarFound = false;
    animatingShowName = true;
  }
}

void WebModePlayer::OnDraw(Canvas& canvas) {
  if (!set_up || fadingAlpha <= 0) return;
  const double a = fadingAlpha;
  const double fw = FrameWidth(), top = SceneY(), left = x - fw / 2;
  const double box = mp::kPortraitBox, px = x, py = top + 4 + box / 2;
  // The portrait window: a white ground, the roll clipped to it.
  canvas.FillRect(px - box / 2, py - box / 2, px + box / 2, py + box / 2, Color::White(), a);
  // The clip hides the parts of the slots outside the window and must be cleared before the frame
  // and name are drawn.
  canvas.SetClip(px - box / 2, py - box / 2, box, box);
  auto draw_portrait = [&](const std::string& sprite, double dy) {
    const SpriteInfo* info = sprite.empty() ? nullptr : game().assets.Sprite(sprite);
    if (!info) return;
    // The longer side is fitted to the box: a 240 by 300 portrait gets 120 / 300 = 0.4. The lower
    // bound of 1 prevents division by zero.
    const double fit = box / std::max(1.0, std::max(info->width, info->height));
    // Shifting by the sprite's origin centres the image in the window wherever that origin lies.
    canvas.DrawSprite(sprite, 0, px + (info->origin_x - info->width / 2) * fit,
                      py + dy + (info->origin_y - info->height / 2) * fit, fit, fit, 0,
                      Color::White(), a);
  };
  if (isUser == 1) {
    draw_portrait(avatar, 0);
  } else {
    draw_portrait(slots[0].portrait, slots[0].offset);
    draw_portrait(slots[1].portrait, slots[1].offset + kSlotGap);
  }
  canvas.ClearClip();
  // The own seat's frame is bright, the others' dimmed.
  const std::string frame = FrameSprite(colorId);
  const Color tint = isUser == 1 ? Color::White() : Color::Rgb(150, 150, 170);
  double fh = mp::kSeatFrameH;
  if (game().assets.HasSprite(frame)) {
    double w;
    SpriteSizeOr(game(), frame, mp::kSeatFrameW, mp::kSeatFrameH, w, fh);
    canvas.DrawSprite(frame, 0, left, top, 1, 1, 0, tint, a);
  } else {
    FillRoundRect(canvas, left, top + box + 8, left + fw, top + fh, 16, SeatColour(colorId), a);
  }
  // The name stays hidden through the roll and the settling, since its alpha rises in the last
  // state.
  if (nameLabelAlpha <= 0 || playerName.empty()) return;
  TextStyle text = NameStyle();
  text.alpha = a * nameLabelAlpha;
  // On the frame art's name band.
  canvas.DrawText(text, playerName, x, top + mp::kSeatNameY + name_dy_);
}

}  // namespace zel
