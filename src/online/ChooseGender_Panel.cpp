/*
 * Lets the player pick a gender and a portrait from two rows that lie in the same place, one for
 * women and one for men. Global finger events only record positions and flicks; OnStep turns them
 * into a row offset through ScrollPortraits and then places both rows from their offsets.
 * womans_alpha cross-fades the rows, and the panel's own alpha fades everything. AcceptProfile
 * works out the portrait from the offset, saves it and starts the fade-out, after which the panel
 * destroys itself and its children.
 */
#include "online/ChooseGender_Panel.h"

#include <algorithm>
#include <cmath>

#include "core/Language.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "online/ChooserButtons.h"
#include "online/NetworkManager.h"
#include "online/Profile_Image.h"

namespace zel {

namespace {
constexpr const char* kTitleSprite = "spr_avatar_title";
constexpr const char* kCardSprite = "spr_avatar_card";
// Positions in the layout's own units, turned into view positions by LayoutX and LayoutY.
constexpr double kTitleY = 321, kCardY = 427, kButtonsY = 460, kWomanX = 194, kManX = 397;
constexpr double kPortraitsY = 638, kOkX = 240, kOkY = 854;
constexpr double kTitleTextWidth = 700, kTitleTextMaxScale = 0.95;
}  // namespace

ChooseGender_Panel* ChooseGender_Panel::Open(Game& game) {
  Scene& scene = game.engine.scene();
  const View& v = scene.view();
  return scene.CreateAt<ChooseGender_Panel>(v.x + v.w / 2, 0);
}

double ChooseGender_Panel::LayoutScale() const {
  return scene().view().h / kLayoutHeight;
}
// Distances from the layout's centre are scaled by the view's height, so the layout stays centred
// whatever the view's width. The result is a scene position, while LayoutY counts from the view's
// top.
double ChooseGender_Panel::LayoutX(double lx) const {
  const View& v = scene().view();
  return v.x + v.w / 2 + (lx - kLayoutCentreX) * LayoutScale();
}
double ChooseGender_Panel::LayoutY(double ly) const {
  return ly * LayoutScale();
}
// kPortraitsY is the row's top edge; half a portrait is added for the centre, so portrait_h_ must
// be set before portraits are created.
double ChooseGender_Panel::PortraitY() const {
  return LayoutY(kPortraitsY) + portrait_h_ / 2;
}

// The offset that brings the last portrait to the middle. With 10 portraits number 4 is central at
// offset 0, so number 9 needs -5 spacings.
double ChooseGender_Panel::MinOffset(int n) const {
  return -std::floor(n / 2.0) * spacing_;
}
// The offset that brings portrait 0 to the middle: 10 - 1 - 5 = 4 spacings for 10 portraits.
double ChooseGender_Panel::MaxOffset(int n) const {
  return (n - 1 - std::floor(n / 2.0)) * spacing_;
}

void ChooseGender_Panel::OnCreate() {
  screen_fixed = true;
  depth = kDepth;
  alpha = 0;
  const View& v = scene().view();
  SetHitBox(v.x - x, 0, v.x + v.w - x, v.h);
  BuildPortraits();
}

void ChooseGender_Panel::BuildPortraits() {
  Game& g = game();
  // The first woman portrait sets the spacing and height for both rows. This comes first because
  // PortraitY and the portraits' constructor arguments use them.
  if (const SpriteInfo* info =
          g.assets.Sprite(g.WomanProfiles.empty() ? std::string() : g.WomanProfiles[0])) {
    spacing_ = info->width + kPortraitGap;
    portrait_h_ = info->height;
  }
  for (int i = 0; i < static_cast<int>(g.WomanProfiles.size()); ++i)
    womans_.emplace_back(
        scene().CreateAt<Profile_Image>(x, PortraitY(), i, g.WomanProfiles[i], spacing_));
  for (int i = 0; i < static_cast<int>(g.ManProfiles.size()); ++i)
    mans_.emplace_back(
        scene().CreateAt<Profile_Image>(x, PortraitY(), i, g.ManProfiles[i], spacing_));
  // The last argument is the gender code, 2 for a woman and 1 for a man, as in curr_gender.
  woman_button_ =
      scene().CreateAt<Change_Gender_Button>(LayoutX(kWomanX), LayoutY(kButtonsY), this, 2);
  man_button_ = scene().CreateAt<Change_Gender_Button>(LayoutX(kManX), LayoutY(kButtonsY), this, 1);
  if (auto* b = woman_button_.get()) {
    b->Activate();
    b->active_strength = 1;
  }
  ok_button_ = scene().CreateAt<AcceptProfile_Button>(LayoutX(kOkX), LayoutY(kOkY), this);
  // All portraits were created at the same x, so both rows are spread out here before the first
  // step.
  PlaceWomanPortraits();
  PlaceManPortraits();
}

void ChooseGender_Panel::PlaceRow(std::vector<Handle<Profile_Image>>& row, double offset,
                                  double row_alpha) {
  const int n = static_cast<int>(row.size());
  // Rounding down makes portrait 4 of 10 the central one at offset 0. ComputeChosenPortrait uses
  // the same formula, and the two must agree or the portrait saved is not the one in the middle.
  const double half = std::floor((n - 1) / 2.0);
  const View& v = scene().view();
  for (int i = 0; i < n; ++i)
    if (Profile_Image* p = row[i].get()) {
      // The position is worked out afresh from the offset each time, so no error builds up.
      p->x = offset + v.x + v.w / 2 + (i - half) * spacing_;
      p->alpha = row_alpha;
    }
}

// The two rows share one fade value: at womans_alpha 0.25 the women show at 0.25 and the men at
// 0.75, both times the panel's alpha.
void ChooseGender_Panel::PlaceWomanPortraits() {
  PlaceRow(womans_, curr_womans_offset, womans_alpha * alpha);
}
void ChooseGender_Panel::PlaceManPortraits() {
  PlaceRow(mans_, curr_mans_offset, (1 - womans_alpha) * alpha);
}

// Only the choice and the buttons change at once; ScrollPortraits fades the rows over the next
// steps. Each row keeps its own offset, so switching back finds it where it was.
void ChooseGender_Panel::SwitchGender() {
  curr_gender = curr_gender == 2 ? 1 : 2;
  Change_Gender_Button* now = (curr_gender == 2 ? woman_button_ : man_button_).get();
  Change_Gender_Button* other = (curr_gender == 2 ? man_button_ : woman_button_).get();
  if (now) now->Activate();
  if (other) other->Deactivate();
}

void ChooseGender_Panel::ComputeChosenPortrait() {
  const int n = static_cast<int>((curr_gender == 1 ? mans_ : womans_).size());
  // An empty row has nothing to choose, and -1 is the value for no portrait chosen yet.
  if (n == 0) {
    curr_id = -1;
    return;
  }
  const double offset = curr_gender == 1 ? curr_mans_offset : curr_womans_offset;
  // Moving the row left makes the offset negative and the index larger: with 10 portraits and an
  // offset of -2 spacings, 4 + 2 gives 6. The clamp covers a row dragged past its end.
  const int id = static_cast<int>(std::floor((n - 1) / 2.0) - std::round(offset / spacing_));
  curr_id = std::clamp(id, 0, n - 1);
}

void ChooseGender_Panel::OnGlobalPress(double px, double) {
  finger_down_ = true;
  press_x_ = finger_x_ = stepped_x_ = px;
  press_micros_ = game().engine.now_micros();
  // Touching the screen stops a row that is still gliding.
  flicked = 0;
}

void ChooseGender_Panel::OnGlobalMove(double px, double) {
  if (finger_down_) finger_x_ = px;
}

void ChooseGender_Panel::OnGlobalRelease(double px, double) {
  // A release without a recorded press has no start point to measure from.
  if (!finger_down_) return;
  finger_x_ = px;
  // The last piece of the drag lands before the flick starts from it.
  if (FullyShown() && !ConsentPanelUp()) ChosenOffset() += finger_x_ - stepped_x_;
  stepped_x_ = px;
  finger_down_ = false;
  StartFlick(px);
}

// A quick swipe becomes a flick whose strength is the time left under the limit, so faster swipes
// go further. One released 60 ms under the limit toward the left gives -60. Short or slow
// movements give none, and the row just settles.
void ChooseGender_Panel::StartFlick(double release_x) {
  const double travel = release_x - press_x_;
  if (std::abs(travel) < kNoFlickTravel) return;
  const double ms = (game().engine.now_micros() - press_micros_) / 1000.0;
  if (ms >= acceleratedFlickMinimalTime) return;
  flicked = acceleratedFlickMinimalTime - ms;
  if (travel < 0) flicked = -flicked;
}

bool ChooseGender_Panel::ConsentPanelUp() const {
  for (MenuOverlay* o : scene().All<MenuOverlay>())
    if (o->overlay_kind() == MenuOverlayKind::RODO_InfoPanel) return true;
  return false;
}

// Eases a row to rest on a portrait: 1.4 spacings goes back to 1, and a row past its end returns
// to that end.
void ChooseGender_Panel::Settle(double& offset, int n, double dt) {
  const double lo = MinOffset(n), hi = MaxOffset(n);
  double goal;
  if (offset < lo)
    goal = lo;
  else if (offset > hi)
    goal = hi;
  else
    goal = std::round(offset / spacing_) * spacing_;
  const double dist = goal - offset;
  // The steps shrink with the distance left, so the last bit is closed in one go.
  if (std::abs(dist) <= kSettleSnap) {
    offset = goal;
    return;
  }
  const double step = dist * rubberBandingDecceleration * dt;
  // After a long frame the step could exceed the distance; then the row lands on the goal and does
  // not overshoot.
  offset += std::abs(step) < std::abs(dist) ? step : dist;
}

// Runs one of three motions each step: following the finger, gliding after a flick, or settling.
// The cross-fade goes on beside them, and all of it waits while the consent panel is up.
void ChooseGender_Panel::ScrollPortraits() {
  if (ConsentPanelUp()) return;
  const double dt = delta_time_sec(game());
  // 1. The cross-fade toward the chosen row.
  const double target = curr_gender == 2 ? 1 : 0;
  if (womans_alpha < target)
    womans_alpha = std::min(target, womans_alpha + change_gender_speed * dt);
  else if (womans_alpha > target)
    womans_alpha = std::max(target, womans_alpha - change_gender_speed * dt);
  const int n = static_cast<int>((curr_gender == 1 ? mans_ : womans_).size());
  // A reference, so drags and flicks below move the chosen row itself.
  double& offset = ChosenOffset();
  if (finger_down_) {
    // 2.
    offset += finger_x_ - stepped_x_;
    // Only the movement since the last step is added, however many move events came in between.
    stepped_x_ = finger_x_;
  } else if (flicked != 0) {
    // 3.
    flicked *= scrollDecceleration;
    offset += flicked * scrollSpeed * dt;
    // A glide ends when it slows down or passes an end; settling then takes over from the next
    // step and pulls the row back.
    if (offset < MinOffset(n) || offset > MaxOffset(n) || std::abs(flicked) < kSlowestFlick)
      flicked = 0;
  } else {
    // 4.
    Settle(curr_womans_offset, static_cast<int>(womans_.size()), dt);
    // The hidden row settles too, so a switch in mid-movement does not leave it between two
    // portraits.
    Settle(curr_mans_offset, static_cast<int>(mans_.size()), dt);
  }
}

void ChooseGender_Panel::AcceptProfile() {
  Game& g = game();
  // The index is worked out now from the offset, so accepting while the row still moves takes the
  // portrait nearest the middle.
  ComputeChosenPortrait();
  UserPreferences& p = g.userPreferences();
  p.user_gender = curr_gender;
  p.user_image = curr_id;
  // Saved locally first, so the choice is kept even when nothing can be sent. Without a nick the
  // upload is left out here; OK of the nick dialog sends the profile once a nick is accepted.
  SaveUserPreferences(g);
  if (!globals().googlePlayerId.empty() && !globals().playerName.empty())
    if (NetworkManager* nm = NetworkManager::Of(g)) nm->UpdateProfile();
  fading_in = false;
  fading_out = true;
}

void ChooseGender_Panel::OnStep() {
  const double dt = delta_time_sec(game());
  // Finger movement is used up here, or the row would jump by all of it when the fade ends.
  if (fading_in || fading_out) stepped_x_ = finger_x_;  // no scrolling while fading
  if (fading_in) {
    alpha = std::min(1.0, alpha + kFadeSpeed * dt);
    if (alpha >= 1) fading_in = false;
  } else if (fading_out) {
    alpha = std::max(0.0, alpha - kFadeSpeed * dt);
    if (alpha <= 0) {
      // OnDestroy removes the portraits and buttons; the return skips placing them for a panel
      // that is going.
      Destroy();
      return;
    }
  } else {
    ScrollPortraits();
  }
  PlaceWomanPortraits();
  PlaceManPortraits();
  for (Object* b :
       std::initializer_list<Object*>{woman_button_.get(), man_button_.get(), ok_button_.get()})
    if (b) b->alpha = alpha;
}

// The portraits and buttons are scene objects of their own, so they are removed here however the
// panel comes to be destroyed. Those already gone are skipped.
void ChooseGender_Panel::OnDestroy() {
  for (auto* row : {&womans_, &mans_})
    for (auto& p : *row)
      if (Profile_Image* o = p.get()) o->Destroy();
  for (Object* b :
       std::initializer_list<Object*>{woman_button_.get(), man_button_.get(), ok_button_.get()})
    if (b) b->Destroy();
}

void ChooseGender_Panel::OnDraw(Canvas& canvas) {
  if (alpha <= 0) return;
  const View& v = scene().view();
  canvas.FillRect(v.x, v.y, v.x + v.w, v.y + v.h, Color::Black(), kDimAlpha * alpha);
  // LayoutY scales the position only; the card and title sprites are drawn at their own size.
  canvas.DrawSprite(kCardSprite, 0, x, v.y + LayoutY(kCardY), 1, 1, 0, Color::White(), alpha);
  const double ty = v.y + LayoutY(kTitleY);
  canvas.DrawSprite(kTitleSprite, 0, x, ty, 1, 1, 0, Color::White(), alpha);
  TextStyle s = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  s.alpha = alpha;
  const std::string title = GetString(game(), "avatar_change_popup");
  s.xscale = s.yscale =
      BestFitSingleLine(game(), title, s.font, kTitleTextWidth, 1, kTitleTextMaxScale);
  canvas.DrawText(s, title, x, ty - 4);
}

}  // namespace zel
