/*
 * Runs one seat through its life on the hot-seat screen: sliding in, being added, renamed and
 * removed. The flag ready changes at once, while alpha and scale follow over several frames, so
 * the logic is ahead of the picture during an animation. OnStep advances whichever animations are
 * flagged and OnDraw derives the look from alpha, scale and playerNameAlpha. Adding or removing a
 * player renumbers the seats of the whole menu, so one seat's change can start name fades in
 * others.
 */
#include "multiplayer/HotseatPlayer.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Names.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "engine/TextInk.h"
#include "game/GameRoomLayout.h"
#include "multiplayer/DeletePlayerObject.h"
#include "multiplayer/MultiPlayerMenu.h"
#include "multiplayer/MultiplayerLayout.h"

namespace zel {

// playerName is declared before newPlayerName, so it is copied before the argument is moved from;
// swapping the two declarations would leave it with a moved-from text.
HotseatPlayer::HotseatPlayer(enum SeatColour colour, int taken, int gender_, std::string name,
                             double slide_delay)
    : playerColor(colour),
      ready(taken),
      gender(gender_),
      playerName(name),
      newPlayerName(std::move(name)),
      slide_delay_(slide_delay) {}

void HotseatPlayer::OnCreate() {
  MenuScreenPart::OnCreate();
  colorId = static_cast<int>(playerColor);
  SetHitBox(0, 0, FrameWidth(), FrameHeight());
  SetTimer(kSlideInTimer, SecondsToFrames(slide_delay_));
  CreateDeleteButton();
  // Every seat's name is a capital word and a number: their ink, not their line, is
  // centred on the name band.
  const InkBox ink = MeasureTextInk(game().assets, NameStyle(), HotSeatPlayerName(game(), 4));
  // Moves the ink's middle onto the band's middle. With ink from -30 to 10 the middle is -10, so
  // names are drawn 10 lower. OnDraw multiplies this by the seat's scale.
  name_dy_ = ink.empty ? 0 : -(ink.top + ink.bottom) / 2;
}

TextStyle HotseatPlayer::NameStyle() const {
  return TextStyle::Centred(kFontText, NameScale());
}

std::string HotseatPlayer::FrameSprite() const {
  return "spr_avatar_bg_mp_" + std::to_string(colorId);
}

double HotseatPlayer::FrameWidth() const {
  double w, h;
  SpriteSizeOr(game(), FrameSprite(), mp::kSeatFrameW, mp::kSeatFrameH, w, h);
  return w;
}

double HotseatPlayer::FrameHeight() const {
  double w, h;
  SpriteSizeOr(game(), FrameSprite(), mp::kSeatFrameW, mp::kSeatFrameH, w, h);
  return h;
}

double HotseatPlayer::NameScale() const {
  // The widest name the screen can show, so all four share one size.
  return BestFitSingleLine(game(), HotSeatPlayerName(game(), 4), kFontText, 145, 1, 0.6);
}

void HotseatPlayer::CreateDeleteButton() {
  deletePlayerButton = scene().Create<DeletePlayerObject>(this);
}

void HotseatPlayer::InitHotSeatSeat() {
  avatar = PickRandomProfileImage(game(), gender);
  colorId = static_cast<int>(playerColor);
  // Sets the end state directly, with no pop animation: a taken seat starts full size and an empty
  // one shows its plus.
  alpha = scale = ready == 1 ? 1 : 0;
  RenumberPlayers();
}

void HotseatPlayer::OnTimer(int n) {
  if (n == kSlideInTimer) animatingSlideIn = 1;
}

void HotseatPlayer::AddPlayer() {
  if (ready == 1) return;
  // The gender alternates each time the seat is filled, so removing and adding a player again
  // brings the other one.
  gender = gender == 2 ? 1 : 2;
  avatar = PickRandomProfileImageInMultiplayer(game(), gender);
  animatingPopUp = 1;
  animatingHide = 0;
  // Must be set before the renumbering, which counts seats by this flag and would otherwise blank
  // this one's name.
  ready = 1;
  RenumberPlayers();
  // The name is there at once; the fade the renumbering started runs over it.
  playerName = newPlayerName;
}

// The avatar is kept so that the shrinking portrait can still be drawn; the name is cleared at
// once by the renumbering.
void HotseatPlayer::RemovePlayer() {
  animatingHide = 1;
  animatingPopUp = 0;
  ready = 0;
  RenumberPlayers();
}

void HotseatPlayer::RenumberPlayers() {
  MultiPlayerMenu* m = menu();
  if (!m) return;
  int n = 0;
  for (const Handle<HotseatPlayer>& h : m->players) {
    HotseatPlayer* seat = h.get();
    if (!seat) continue;
    if (seat->ready == 1) {
      // If the second of four players is removed, the first keeps 1 and the last two become 2 and
      // 3, so just those two fade to a new name.
      seat->ChangeName(HotSeatPlayerName(game(), ++n));
    } else {
      seat->playerName = seat->newPlayerName = "";
      // Stops any fade and restores full opacity, so the next player of this seat does not inherit
      // a half-faded name.
      seat->updateName = seat->updatingNameFadeOut = 0;
      seat->playerNameAlpha = 1;
    }
  }
}

void HotseatPlayer::ChangeName(const std::string& name) {
  // A fade under way swaps to the newest name.
  newPlayerName = name;
  // With the name unchanged no fade is started. One already running still ends on newPlayerName,
  // which was set above.
  if (name == playerName) return;
  updateName = 1;
  updatingNameFadeOut = 1;
}

void HotseatPlayer::StepSlideIn() {
  const double remaining = x - finalPosX;
  // Beyond 150 from its place the seat moves at 50 a frame; nearer, at 40 percent of the distance
  // plus 0.1, so 30.1 at 75. Without the 0.1 the distance would only keep shrinking and the test
  // below might not be met for a long time.
  const double speed =
      remaining < kSlowingDistance ? 60 * remaining / kSlowingDistance + 0.1 : kSlideSpeed;
  x -= speed;
  if (x > finalPosX) return;
  x = finalPosX;
  animatingSlideIn = 0;
  // An empty seat has nothing to remove; its button pops up later, when the add animation ends.
  if (ready == 1)
    if (DeletePlayerObject* b = deletePlayerButton.get()) b->PopUp();
}

void HotseatPlayer::StepName() {
  if (updateName != 1) return;
  // The text is swapped at zero opacity, between the fade-out and the fade-in, so the change
  // itself is not seen.
  if (updatingNameFadeOut == 1) {
    playerNameAlpha = mp::Approach(playerNameAlpha, 0, kNameFadeStep);
    if (playerNameAlpha <= 0) {
      playerName = newPlayerName;
      updatingNameFadeOut = 0;
    }
  } else {
    playerNameAlpha = mp::Approach(playerNameAlpha, 1, kNameFadeStep);
    if (playerNameAlpha >= 1) updateName = 0;
  }
}

void HotseatPlayer::OnStep() {
  MenuScreenPart::OnStep();
  if (animatingSlideIn == 1) StepSlideIn();
  if (animatingPopUp == 1) {
    // Both values are driven from alpha, so an add that interrupts a removal continues from the
    // current size instead of jumping.
    alpha = scale = mp::Approach(alpha, 1, kPopStep);
    if (alpha >= 1) {
      animatingPopUp = 0;
      if (DeletePlayerObject* b = deletePlayerButton.get()) b->PopUp();
    }
  }
  if (animatingHide == 1) {
    alpha = scale = mp::Approach(alpha, 0, kPopStep);
    if (alpha <= 0) animatingHide = 0;
  }
  StepName();
}

bool HotseatPlayer::InputAllowed() {
  if (!MenuInputOpen() || animatingPopUp == 1 || animatingHide == 1) return false;
  // The shrinking picture must be gone completely before the plus takes a tap. Taken seats refuse
  // presses here; their removal goes through the separate delete button.
  return ready != 1 && alpha <= 0;
}

void HotseatPlayer::OnClick() {
  AddPlayer();
  PlaySound(game(), "ClickSound", 0);
}

void HotseatPlayer::OnDraw(Canvas& canvas) {
  const double top = SceneY();
  const double fw = FrameWidth(), fh = FrameHeight();
  const double cx = x + fw / 2, cy = top + fh / 2;
  // The plus is the mirror of the portrait: at alpha 0.25 it has three quarters of its size and
  // opacity.
  const double plus = 1 - alpha;
  if (plus > 0 && fadingAlpha > 0) {
    const double a = plus * fadingAlpha;
    if (game().assets.HasSprite(kPlusSprite)) {
      canvas.DrawSprite(kPlusSprite, 0, cx, cy, plus, plus, 0, Color::White(), a);
    } else {
      const double r = mp::kPlusSize / 2 * plus;
      canvas.FillCircle(cx, cy, r, Color::White(), a);
      canvas.FillCircle(cx, cy, r - 6 * plus, SeatColour(colorId), a);
      canvas.FillRect(cx - r * 0.5, cy - 7 * plus, cx + r * 0.5, cy + 7 * plus, Color::White(), a);
      canvas.FillRect(cx - 7 * plus, cy - r * 0.5, cx + 7 * plus, cy + r * 0.5, Color::White(), a);
    }
  }
  const double s = scale, a = alpha * fadingAlpha;
  if (s <= 0 || a <= 0) return;
  // Portrait, frame and name grow and shrink about the frame's middle.
  const double left = cx - fw / 2 * s, upper = cy - fh / 2 * s;
  const std::string frame = FrameSprite();
  const bool has_frame = game().assets.HasSprite(frame);
  // The substitute is a filled shape, so it goes beneath the portrait; a frame sprite is drawn
  // after the portrait, over its edge.
  if (!has_frame)
    FillRoundRect(canvas, left, upper, left + fw * s, upper + fh * s, 20 * s, SeatColour(colorId),
                  a);
  const double box = mp::kPortraitBox * s;
  const double px = cx, py = upper + 4 * s + box / 2;
  if (game().assets.HasSprite(kDiscSprite))
    canvas.DrawSprite(kDiscSprite, 0, left, upper, s, s, 0, Color::White(), a);
  else
    canvas.FillCircle(px, py, box / 2, Color::White(), a);
  if (const SpriteInfo* info = avatar.empty() ? nullptr : game().assets.Sprite(avatar)) {
    // The longer side is fitted to the box: a 200 by 100 picture in a box of 100 is drawn at 0.5.
    // The lower bound of 1 prevents a division by zero.
    const double fit = box / std::max(1.0, std::max(info->width, info->height));
    // Adding the origin's distance from the picture's middle centres the portrait wherever the
    // sprite's origin lies.
    canvas.DrawSprite(avatar, 0, px + (info->origin_x - info->width / 2) * fit,
                      py + (info->origin_y - info->height / 2) * fit, fit, fit, 0, Color::White(),
                      a);
  }
  if (has_frame) canvas.DrawSprite(frame, 0, left, upper, s, s, 0, Color::White(), a);
  TextStyle text = NameStyle();
  text.alpha = a * playerNameAlpha;
  text.xscale = text.yscale = NameScale() * s;
  canvas.DrawText(text, playerName, cx, upper + (mp::kSeatNameY + name_dy_) * s);
}

}  // namespace zel
