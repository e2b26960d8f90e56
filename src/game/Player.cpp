#include "game/Player.h"

#include <algorithm>
#include <cmath>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/UserPreferences.h"
#include "core/Utilities.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"

namespace zel {

namespace {

std::string OwnPortrait(Game& game) {
  const UserPreferences& prefs = game.userPreferences();
  const auto& list = prefs.user_gender == 1 ? game.ManProfiles : game.WomanProfiles;
  if (prefs.user_image < 0 || prefs.user_image >= static_cast<int>(list.size())) return "";
  return list[static_cast<size_t>(prefs.user_image)];
}

// The seats' scale: the view's height against the design height, halved on tablets.
double SeatScale(Game& game, const Scene& scene) {
  if (game.globals.IsTablet) return 0.5;
  return scene.height() > 0 ? scene.view().h / scene.height() : 1;
}

}  // namespace

Player::~Player() {
  FreePicture();
}

void Player::OnCreate() {
  depth = GameRoomDepth::Seats;
  name = GetString(game(), "singleplayer_you");
  profile_avatar = OwnPortrait(game());
  currentMoneyString = format_money(game(), 0);
  game_controller = scene().First<Game_Controller>();
  current_scale = zoom_in_scale = SeatScale(game(), scene());
  zoom_out_scale = 0.8 * zoom_in_scale;
  font_name1 = kFontText;
}

void Player::InitSeat() {
  sprite = "spr_avatar_bg_" + std::to_string(id_player);
  zoom_in_scale = current_scale;
  zoom_out_scale = 0.8 * zoom_in_scale;
  if (draw_surface_image == 1) {
    // The picture's shorter side spans the disc, which is as wide as it is tall.
    double pw, ph;
    SpriteSizeOr(game(), surface_image_source, kDiscHeight, kDiscHeight, pw, ph);
    double shorter = std::min(pw, ph);
    picture_scale_ = shorter > 0 ? kDiscHeight / shorter : 1;
    MakePictureAvatar();
  }
  current_scale = zoom_out_scale;
  UpdateLayout();
}

void Player::MakePictureAvatar() {
  // The disc needs a canvas; it is made at the next draw and kept until the scene ends.
  if (draw_surface_image == 1) picture_dirty_ = true;
}

bool Player::Act(const SeatAction& action) {
  Game_Controller* c = controller();
  return c && c->TakeSeatAction(*this, action);
}

bool Player::ActIfStillOnTurn(const Handle<Player>& seat, const SeatAction& action) {
  Player* p = seat.get();
  Game_Controller* c = p ? p->controller() : nullptr;
  return c && c->TakeDeferredSeatAction(seat, action);
}

void Player::ReportAction() {
  if (Game_Controller* c = controller()) c->ProcessSeatAction();
}

Game_Controller* Player::controller() const {
  return game_controller.get();
}

void Player::ZoomIn() {
  zoom_dir_ = +1;
}
void Player::ZoomOut() {
  zoom_dir_ = -1;
}

void Player::RefreshMoney() {
  currentMoneyString = format_money(game(), currentMoney);
}

int Player::how_much_wait_before_next_step() const {
  double seconds = 1;
  switch (state) {
    case SeatActionState::ReplayStarted:
      seconds = 0.6;
      break;
    case SeatActionState::TurnStarted:
    case SeatActionState::ConsonantPicked:
      seconds = 0.4;
      break;
    case SeatActionState::BuyVowelRequested:
    case SeatActionState::SolveRequested:
      return 1;
    case SeatActionState::WheelStopped:
      seconds = boughtVowel ? 1.5 : 0.6;
      break;
    case SeatActionState::VowelPicked:
      seconds = spinnedWheel ? 1.5 : 0.6;
      break;
    default:
      break;
  }
  return SecondsToFrames(seconds);
}

void Player::ArmStep() {
  SetTimer(kStepTimer, how_much_wait_before_next_step());
}

void Player::OnTimer(int n) {
  if (n != kStepTimer || isYourTurn != 1) return;
  TakeStep();
  if (state != SeatActionState::Stopped && isYourTurn == 1) ArmStep();
}

bool Player::HoldsTurn() const {
  const Game_Controller* c = controller();
  return c && isYourTurn == 1 && c->SeatOnTurn() == this;
}

void Player::OnStep() {
  if (disapear_animation) alpha = std::max(0.0, alpha - 5 * delta_time_sec(game()));
  const double step = 1.0 / kFrameRate;
  if (zoom_dir_ > 0) {
    current_scale = std::min(zoom_in_scale, current_scale + step);
    if (current_scale >= zoom_in_scale) zoom_dir_ = 0;
  } else if (zoom_dir_ < 0) {
    current_scale = std::max(zoom_out_scale, current_scale - step);
    if (current_scale <= zoom_out_scale) zoom_dir_ = 0;
  }
  UpdateLayout();
}

void Player::UpdateLayout() {
  const double s = current_scale;
  double fw, fh;
  SpriteSizeOr(game(), sprite, kFrameWidth, kFrameHeight, fw, fh);
  // Shrinks about its horizontal middle with the top edge fixed.
  frame_x_ = x + (fw - fw * s) / 2;
  frame_y_ = y;
  disc_x_ = frame_x_;
  disc_y_ = frame_y_;
  double pw, ph;
  SpriteSizeOr(game(), profile_avatar, kPortraitSize, kPortraitSize, pw, ph);
  // Portrait art of any size is fitted into the disc's box.
  portrait_fit_ = std::max(pw, ph) > 0 ? kPortraitSize / std::max(pw, ph) : 1;
  ph = draw_surface_image == 1 ? kDiscHeight : ph * portrait_fit_;
  portrait_x_ = frame_x_ + fw * s / 2;
  portrait_y_ = frame_y_ + ph * s / 2;
  name_fit_ = BestFitSingleLine(game(), name, font_name1, kNameWidth, 1, kNameMaxScale);
  name_x_ = portrait_x_;
  name_y_ = y + kNameTop * s;
  name_scale_ = name_fit_ * s;
  money_x_ = portrait_x_;
  money_y_ = y + kMoneyTop * s;
}

void Player::DrawPicturePortrait(Canvas& canvas) {
  const double r = kDiscHeight / 2;
  if (picture_dirty_ || !picture_disc_.texture) {
    canvas.DestroyTarget(picture_disc_);
    const double px = canvas.scale();
    picture_disc_ = canvas.CreateTarget(static_cast<int>(std::ceil(kDiscHeight * px)),
                                        static_cast<int>(std::ceil(kDiscHeight * px)));
    if (!picture_disc_.texture) return;
    picture_dirty_ = false;
    // The picture keeps its colours inside the disc and is cut away outside it. Without
    // custom blend modes (the software renderer has none) the cut is made by clipping the
    // picture to the disc one thin band at a time.
    canvas.PushTarget(picture_disc_, px);
    // The picture's centre on the disc's centre, whatever origin the picture has.
    const SpriteInfo* info = game().assets.Sprite(surface_image_source);
    const double ox = info ? r + (info->origin_x - info->width / 2) * picture_scale_ : r;
    const double oy = info ? r + (info->origin_y - info->height / 2) * picture_scale_ : r;
    DrawSpriteInDisc(canvas, surface_image_source, ox, oy, picture_scale_, r, r, r);
    canvas.PopTarget();
  }
  const double s = current_scale;
  const double size = kDiscHeight * s;
  canvas.DrawTarget(picture_disc_, portrait_x_ - size / 2, frame_y_, size, size, alpha);
}

void Player::OnDraw(Canvas& canvas) {
  const double s = current_scale;
  const bool has_frame = game().assets.HasSprite(sprite);
  if (!has_frame) {
    // Until the seat art lands: a rounded card in the seat colour.
    FillRoundRect(canvas, frame_x_, frame_y_, frame_x_ + kFrameWidth * s,
                  frame_y_ + kFrameHeight * s, 18 * s, SeatColour(id_player), alpha);
  }
  if (game().assets.HasSprite(kDiscSprite)) {
    canvas.DrawSprite(kDiscSprite, 0, disc_x_, disc_y_, s, s, 0, Color::White(), alpha);
  } else {
    canvas.FillCircle(portrait_x_, frame_y_ + kDiscHeight * s / 2, kDiscHeight * s / 2 - 4 * s,
                      Color::White(), alpha);
  }
  if (draw_surface_image == 1 && game().assets.HasSprite(surface_image_source)) {
    DrawPicturePortrait(canvas);
  } else if (!profile_avatar.empty() && game().assets.HasSprite(profile_avatar)) {
    // Centred whatever origin the portrait art has.
    const SpriteInfo* info = game().assets.Sprite(profile_avatar);
    const double ps = s * portrait_fit_;
    const double px = portrait_x_ + (info->origin_x - info->width / 2) * ps;
    const double py = portrait_y_ + (info->origin_y - info->height / 2) * ps;
    canvas.DrawSprite(profile_avatar, 0, px, py, ps, ps, 0, Color::White(), alpha);
  } else if (!profile_avatar.empty() || draw_surface_image == 1) {
    // A simple figure in the seat colour stands in for portrait art not drawn yet.
    const Color c = SeatColour(id_player);
    const double cy = frame_y_ + kDiscHeight * s / 2;
    canvas.FillCircle(portrait_x_, cy - 14 * s, 20 * s, c, alpha);
    canvas.SetClip(portrait_x_ - 56 * s, cy, 112 * s, 48 * s);
    canvas.FillCircle(portrait_x_, cy + 42 * s, 38 * s, c, alpha);
    canvas.ClearClip();
  }
  if (has_frame) canvas.DrawSprite(sprite, 0, frame_x_, frame_y_, s, s, 0, Color::White(), alpha);

  TextStyle text = TextStyle::Centred(font_name1);
  text.alpha = alpha;
  text.xscale = text.yscale = name_scale_;
  canvas.DrawText(text, name, name_x_, name_y_);
  text.xscale = text.yscale = kMoneyScale * s;
  canvas.DrawText(text, currentMoneyString, money_x_, money_y_);
}

void Player::OnDestroy() {
  FreePicture();
}

// Seats are freed with their scene without a Destroy, so the destructor frees it too.
void Player::FreePicture() {
  if (!picture_disc_.texture) return;
  if (Canvas* c = engine().canvas()) c->DestroyTarget(picture_disc_);
  picture_disc_ = RenderTarget{};
}

}  // namespace zel
