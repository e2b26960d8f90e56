/*
 * Shows one friend's row and animates its fade and state button. LoadFriend reads the record once
 * on creation, and OnTap reports the row to the panel, which owns the decision to select. A new
 * state arrives through FlipRowButton; OnStep shrinks the button, swaps its picture at zero size
 * and grows it again. OnDraw multiplies the row's alpha by the panel's, so both fade together.
 */
#include "multiplayer/FriendOnGrid.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "multiplayer/InviteFriendsPanel.h"

namespace zel {

namespace {
constexpr Color kInk = Color::Rgb(32, 70, 154);
constexpr Color kBand = Color::Rgb(231, 248, 252);
constexpr double kPhotoLeft = 39, kPhotoTop = 12.5, kPhoto = 85, kNameLeft = 160;
constexpr double kButtonX = 215, kRowMiddle = 55, kNameWidth = 500;
}  // namespace

FriendOnGrid::FriendOnGrid(InviteFriendsPanel* panel, Record friend_record, int position)
    : friendObject(std::move(friend_record)), onGridId(position), panel_(panel) {}

void FriendOnGrid::OnCreate() {
  depth = InviteFriendsPanel::kDepth + 10;
  // The row stays invisible until FadeInRow is called.
  alpha = 0;
  LoadFriend();
}

// Accepts the id as text or as a whole number, giving the same text for both; anything else yields
// an empty string.
std::string FriendOnGrid::FacebookId() const {
  if (!friendObject.is_object()) return "";
  auto it = friendObject.find("facebookId");
  if (it == friendObject.end()) return "";
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  return "";
}

void FriendOnGrid::LoadFriend() {
  std::string full;
  if (friendObject.is_object()) {
    if (auto n = friendObject.find("name"); n != friendObject.end() && n->is_string())
      full = n->get<std::string>();
    if (auto p = friendObject.find("friendImage"); p != friendObject.end() && p->is_string())
      image = p->get<std::string>();
  }
  name = get_name_and_first_letter(full);
  // The fit is measured here and reused in each draw, so a changed friendObject shows only after
  // LoadFriend runs again.
  name_scale_ = BestFitSingleLine(game(), name, kFontText, kNameWidth, 1, 0.88);
}

void FriendOnGrid::OnTap() {
  InviteFriendsPanel* p = panel_.get();
  if (!p) return;
  // The selection must be set before the toggle, which takes no argument to say which row was
  // tapped.
  p->currentSelected = Handle<FriendOnGrid>(this);
  p->ToggleFriendSelection();
}

// Swaps the picture at once, without a flip, and leaves currentState alone.
void FriendOnGrid::ApplyRowState(FriendRowState state) {
  shown_ = state;
}

// currentState changes immediately while the picture waits for the shrink to end. A second call
// during the shrink just replaces the state that will appear.
void FriendOnGrid::FlipRowButton(FriendRowState state) {
  currentState = state;
  shrinking_ = true;
}

const char* FriendOnGrid::ButtonSprite() const {
  switch (shown_) {
    case FriendRowState::Selected:
      return "spr_friend_selected";
    case FriendRowState::Inactive:
      return "spr_friend_inactive";
    case FriendRowState::Add:
      break;
  }
  return "spr_friend_add";
}

void FriendOnGrid::OnStep() {
  const double dt = delta_time_sec(game());
  if (fading_in_) {
    alpha = std::min(1.0, alpha + kFadeSpeed * dt);
    if (alpha >= 1) fading_in_ = false;
  }
  if (shrinking_) {
    // At speed 8 a full shrink takes an eighth of a second and the growth as long again, whatever
    // the frame rate. Clamping at zero keeps a long frame from turning the scale negative.
    button_scale = std::max(0.0, button_scale - kFlipSpeed * dt);
    if (button_scale <= 0) {
      ApplyRowState(currentState);
      shrinking_ = false;
    }
  } else if (button_scale < 1) {
    button_scale = std::min(1.0, button_scale + kFlipSpeed * dt);
  }
}

void FriendOnGrid::OnDestroy() {
  photo_.Release(engine());
  ui_GridItem::OnDestroy();
}

void FriendOnGrid::OnDraw(Canvas& canvas) {
  const InviteFriendsPanel* p = panel_.get();
  const double a = alpha * (p ? p->alpha : 1);
  if (a <= 0) return;
  const View& v = scene().view();
  canvas.SetClip(clip_left, v.y + clip_top, clip_w, clip_h);
  // x is the row's middle: the photo and name are placed from this left edge, the button from x
  // itself.
  const double left = x - row_width / 2;
  // Even positions get a band, so neighbouring rows alternate; it spans the view and the clip
  // trims it.
  if (onGridId % 2 == 0) canvas.FillRect(v.x, y, v.x + v.w, y + kHeight, kBand, a);
  canvas.DrawSprite("spr_friend_photo_mask", 0, left + kPhotoLeft + kPhoto / 2,
                    y + kPhotoTop + kPhoto / 2, 1, 1, 0, Color::White(), a);
  // The photo is cut to the disc its frame rings, so no corner of a square picture shows.
  if (!image.empty())
    photo_.Draw(canvas, game().assets, image, left + kPhotoLeft + kPhoto / 2,
                y + kPhotoTop + kPhoto / 2, kPhoto / 2 - 2, a);
  // Drawn after the photo so that the frame lies over the disc's edge, at radius 40.5.
  canvas.DrawSprite("spr_friend_photo_frame", 0, left + kPhotoLeft + kPhoto / 2,
                    y + kPhotoTop + kPhoto / 2, 1, 1, 0, Color::White(), a);
  TextStyle s;
  s.font = kFontText;
  s.valign = VAlign::Middle;
  s.color = kInk;
  s.alpha = a;
  s.xscale = s.yscale = name_scale_;
  canvas.DrawText(s, name, left + kNameLeft, y + kRowMiddle);
  canvas.DrawSprite(ButtonSprite(), 0, x + kButtonX, y + kRowMiddle, button_scale, button_scale, 0,
                    Color::White(), a);
  canvas.ClearClip();
}

}  // namespace zel
