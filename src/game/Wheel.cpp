/*
 * Spins a wheel of pieces from a finger flick and reports the piece it lands on. BuildPieces turns
 * on_wheel_pieces into slots, and ShowForSpin picks a random start angle and slides the wheel in.
 * A drag turns it by hand until a release moves far enough to start the spin. Once the speed has
 * decayed, the piece at the pointer is chosen and blinked on a timer, then the wheel slides out
 * and tells the seat only when hidden. OnStep runs one phase at a time and then the pointer, whose
 * bend against the pegs slightly shifts the landing choice.
 */
#include "game/Wheel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Utilities.h"
#include "core/Wheels.h"
#include "engine/Canvas.h"
#include "engine/Constants.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"
#include "game/WheelBackground.h"
#include "game/WheelPiece.h"
#include "platform/RecordNumber.h"

namespace zel {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Wrap360(double a) {
  // fmod keeps the sign of its input, so -30 stays -30 and needs the added 360 to become 330.
  a = std::fmod(a, 360);
  return a < 0 ? a + 360 : a;
}

double Sign(double v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

double SinSquared(double degrees) {
  const double s = std::sin(degrees * kPi / 180);
  return s * s;
}

// A piece id of a record, -1 when it holds none.
int IdOf(const Record& r) {
  return static_cast<int>(
      RecordWholeNumber(r, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())
          .value_or(-1));
}

}  // namespace

Wheel::~Wheel() {
  FreeFace();
}

namespace {
// The face reaches just past the pieces' outer radius.
constexpr double kFaceRadius = 762;
}  // namespace

void Wheel::DrawFace(Canvas& canvas) {
  if (!active()) return;
  // The pieces are painted once, unturned, and the picture is rotated at each draw; only a missing
  // texture or a changed canvas scale repaints it.
  if (!slots.empty() && (!face_.texture || std::abs(face_scale_ - canvas.scale()) > 1e-9))
    BuildFace(canvas);
  // Only the upper half of the wheel is ever on screen.
  if (face_.texture) canvas.DrawTargetDisc(face_, x, y, kFaceRadius, current_angle, -8, 188);
}

std::optional<double> Wheel::FaceCoversViewFrom() const {
  if (!active() || !face_.texture) return std::nullopt;
  const View& v = scene().view();
  // The face is opaque; only its upper half is drawn, so its centre must be at or below the
  // view's bottom. A unit in from its edge keeps clear of the fan's chords.
  const double r = kFaceRadius - 1;
  // Half a chord of the disc must reach the farther side of the view. With r 761 and half 640 the
  // root is about 411.7, so the face spans the view from that far above its centre down.
  const double half = std::max(x - v.x, v.x + v.w - x);
  if (y < v.y + v.h || r <= half) return std::nullopt;
  return y - std::sqrt(r * r - half * half);
}

void Wheel::FreeFace() {
  if (!face_.texture) return;
  if (Canvas* c = engine().canvas()) c->DestroyTarget(face_);
  face_ = RenderTarget{};
}

void Wheel::BuildFace(Canvas& canvas) {
  FreeFace();
  const double scale = canvas.scale();
  const int px = static_cast<int>(std::ceil(2 * kFaceRadius * scale));
  face_ = canvas.CreateTarget(px, px);
  if (!face_.texture) return;
  face_scale_ = scale;
  canvas.PushTarget(face_, scale);
  for (const Slot& s : slots)
    if (WheelPiece* p = s.piece.get()) p->DrawAt(canvas, kFaceRadius, kFaceRadius, s.centre);
  canvas.PopTarget();
}

void Wheel::OnCreate() {
  depth = GameRoomDepth::Wheel + 2;
  const View& v = scene().view();
  x = v.x + v.w / 2;
  y = hidden_y();
}

double Wheel::shown_y() const {
  const View& v = scene().view();
  return v.y + v.h;
}

bool Wheel::waiting_for_finger() const {
  return active() && !sliding_in && !sliding_out && !spinning && taken_index < 0;
}

void Wheel::BuildPieces() {
  slots.clear();
  double centre = 0, prev_width = 0;
  for (size_t i = 0; i < on_wheel_pieces.size(); ++i) {
    const Record& r = on_wheel_pieces[i];
    Slot slot;
    slot.id = r.is_object() && r.contains("type") ? r["type"] : Record(2);
    slot.width = r.is_object() && r.contains("angle") && r["angle"].is_number()
                     ? r["angle"].get<double>()
                     : 8;
    // Each centre lies half of both widths past the last one, so pieces touch: widths 8, 24 and 8
    // give centres 4, 20 and 36. Slots keep the order of on_wheel_pieces, which lets taken_index
    // serve both.
    centre = i == 0 ? slot.width / 2 : centre + prev_width / 2 + slot.width / 2;
    slot.centre = centre;
    prev_width = slot.width;
    WheelPiece* piece = scene().CreateAt<WheelPiece>(x, y);
    piece->piece_id = slot.id;
    piece->centre_angle = slot.centre;
    piece->wheel = this;
    piece->LoadPiece();
    piece->SetActive(false);
    slot.piece = piece;
    slots.push_back(std::move(slot));
  }
  WheelBackground* bg = scene().Create<WheelBackground>();
  bg->wheel = this;
  bg->wheel_y = y;
  bg->SetActive(false);
  background_ = bg;
}

void Wheel::ShowParts(bool on) {
  for (Slot& s : slots)
    if (WheelPiece* p = s.piece.get()) p->SetActive(on);
  if (WheelBackground* bg = background_.get()) bg->SetActive(on);
}

void Wheel::ShowForSpin() {
  held = false;
  spinning = false;
  speed = 0;
  held_time = 0;
  press_x = press_y = 0;
  pointer_angle = pointer_force = 0;
  last_pointer_angle_ = 0;
  tick_due_ = false;
  start_angle = game().random.Real(0, 360);
  current_angle = start_angle;
  last_tick_angle_ = current_angle;
  sliding_in = true;
  sliding_out = false;
  for (Slot& s : slots)
    if (WheelPiece* p = s.piece.get()) p->showPick = 0;
  taken_pice = nullptr;
  taken_index = -1;
  // A blink or hide timer left from the last spin would otherwise act on this one.
  ClearTimer(kBlinkTimer);
  ClearTimer(kHideTimer);
  Game_Controller* c = scene().First<Game_Controller>();
  spinner_ = c ? c->SeatOnTurn() : nullptr;
  ShowParts(true);
}

void Wheel::HideWheel() {
  held = false;
  sliding_out = true;
}

void Wheel::OnStep() {
  if (sliding_in)
    SlideInStep();
  else if (sliding_out)
    SlideOutStep();
  else if (spinning)
    SpinStep();
  else if (held)
    HeldStep();
  if (!active()) return;  // slid away this frame
  UpdatePointer();
  if (WheelBackground* bg = background_.get()) {
    bg->wheel_y = y;
    bg->dim_alpha = dim_alpha;
  }
}

void Wheel::SlideInStep() {
  const double shown = shown_y();
  const double d = y - shown;
  // Far out the wheel moves two view heights a second; within kHiddenOffset it covers a fraction
  // of the remaining distance per step. The minimum step makes it arrive, since a pure fraction
  // would only creep closer.
  if (std::abs(d) < kHiddenOffset)
    y -= std::max(d * animation_decc_ratio, kMinEaseStep);
  else
    y -= 2 * scene().view().h * delta_time_sec(game());
  dim_alpha = std::max(0.0, kDimAlpha * (1 - std::abs(d) / kHiddenOffset));
  if (y <= shown) {
    y = shown;
    dim_alpha = kDimAlpha;
    sliding_in = false;
  }
}

void Wheel::SlideOutStep() {
  const double vh = scene().view().h;
  y += 2 * vh * delta_time_sec(game());
  const double e = y - shown_y();
  dim_alpha = std::max(0.0, kDimAlpha * (kHiddenOffset - e) / (vh + kHiddenOffset + e));
  if (y >= hidden_y()) FinishSlideOut();
}

void Wheel::FinishSlideOut() {
  y = hidden_y();
  dim_alpha = 0;
  sliding_out = sliding_in = spinning = held = false;
  ClearTimer(kBlinkTimer);
  ClearTimer(kHideTimer);
  if (WheelBackground* bg = background_.get()) {
    bg->wheel_y = y;
    bg->dim_alpha = 0;
  }
  // Hidden before the seat hears of it, so whatever the report opens sees no wheel.
  ShowParts(false);
  SetActive(false);
  // taken_index stays -1 when the wheel is hidden with nothing chosen, and then no seat is told.
  if (taken_index >= 0 && taken_index < static_cast<int>(on_wheel_pieces.size()))
    Player::ActIfStillOnTurn(spinner_,
                             SeatAction::Of(SeatAction::Kind::WheelStopped,
                                            on_wheel_pieces[static_cast<size_t>(taken_index)]));
}

double Wheel::DirectionToCentre(double fx, double fy) const {
  // The y difference is negated because screen y grows downward: a finger straight above the
  // centre gives 270, one level with it on the left gives 0. Only changes in this direction matter
  // to HeldStep.
  return Wrap360(std::atan2(-(y - fy), x - fx) * 180 / kPi);
}

void Wheel::OnGlobalPress(double px, double py) {
  finger_x_ = px;
  finger_y_ = py;
  if (!waiting_for_finger()) return;
  held = true;
  held_time = 0;
  press_x = px;
  press_y = py;
  pointer_force = 0;
  speed = 0;
  press_direction_ = DirectionToCentre(px, py);
  // A drag that did not flick left the wheel where the finger put it; the next one goes on
  // from there.
  start_angle = current_angle;
  last_held_angle_ = current_angle;
  turning_ = 0;
}

void Wheel::OnGlobalMove(double px, double py) {
  finger_x_ = px;
  finger_y_ = py;
}

void Wheel::HeldStep() {
  held_time += delta_time_sec(game());
  const double a = start_angle + (DirectionToCentre(finger_x_, finger_y_) - press_direction_);
  // A finger at rest keeps the last direction, so a pause does not count as turning back.
  const int turning = a > last_held_angle_ ? 1 : a < last_held_angle_ ? -1 : turning_;
  if (turning_ != 0 && turning != turning_) {
    // The finger turned back: the flick is measured from here.
    press_x = finger_x_;
    held_time = 0.0001;
  }
  turning_ = turning;
  last_held_angle_ = a;
  current_angle = a < 0 ? a + 360 : a;
}

void Wheel::OnGlobalRelease(double px, double py) {
  finger_x_ = px;
  finger_y_ = py;
  if (!held || !waiting_for_finger()) return;
  held = false;
  const double flick = press_x - px;
  if (std::abs(flick) < kMinFlick) return;
  spinning = true;
  Random& random = game().random;
  animation_decc_ratio = 0.07 + random.Real(0, 0.02);
  max_speed = kMaxSpeed + random.Real(0, kMaxSpeedSpread);
  const double min_speed = kMinSpeed + random.Real(0, kMinSpeedSpread);
  // Speed comes from the time held, not the distance: 0.2 s in a view 1280 wide gives 1280 / 2 =
  // 640 before clamping.
  held_time *= 10;
  // Released in the frame of the press: no time held at all, the fastest flick there is.
  const double raw = held_time > 0 ? scene().view().w / held_time : max_speed;
  speed = std::clamp(raw, min_speed, max_speed);
  if (flick < 0) speed = -speed;
  SpinStep();
}

void Wheel::SpinStep() {
  speed *= kSpinDecay;
  current_angle = Wrap360(current_angle + speed * delta_time_sec(game()));
  if (std::abs(speed) < kStopSpeed) {
    speed = 0;
    spinning = false;
    SpinStopped();
  }
}

void Wheel::SpinStopped() {
  ChooseLandedPiece();
}

int Wheel::PieceAt(double a) const {
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& s = slots[i];
    double lo = Wrap360(s.centre + a - s.width / 2);
    const double hi = Wrap360(s.centre + a + s.width / 2);
    // A piece across the 0 mark has its lower edge wrapped past the upper one. Centre 350, width
    // 24 and a = 5 give 343 and 7; lowering 343 to -17 lets the range include 0. On a shared edge
    // the earlier slot wins.
    if (lo > hi) lo -= 360;
    if (lo <= 0 && 0 <= hi) return static_cast<int>(i);
  }
  return 0;
}

void Wheel::ChooseLandedPiece() {
  if (slots.empty()) {
    HideWheel();
    return;
  }
  // The choice shifts with the pointer's bend: nothing when upright, 1.2 peg zones at
  // kPointerPegMax. The bend is the one left by the last UpdatePointer, as the spin step runs
  // before it in a frame.
  const double correction = 1.2 * kPointerPegZone * pointer_angle / kPointerPegMax;
  taken_index = PieceAt(Wrap360(current_angle + correction));
  taken_pice = static_cast<size_t>(taken_index) < on_wheel_pieces.size()
                   ? on_wheel_pieces[static_cast<size_t>(taken_index)]
                   : Record();
  PlayLandingSound();
  BlinkLandedPiece();
}

void Wheel::PlayLandingSound() {
  if (taken_index < 0) return;
  const int id = IdOf(slots[static_cast<size_t>(taken_index)].id);
  const char* sound = nullptr;
  if (id == 1 || id == 2 || id == 3 || id == 20)
    sound = "LandingSoundBigCash";
  else if ((id >= 4 && id <= 11) || id == 14)
    sound = "LandingSoundSmallPiece";
  else if (id == 12 || id == 13 || (id >= 15 && id <= 19))
    sound = "LandingSoundPenalty";
  // Ids outside these groups, including the -1 of an unreadable one, land silently.
  if (sound) PlaySound(game(), sound, 0);
}

void Wheel::BlinkLandedPiece() {
  if (WheelPiece* p = slots[static_cast<size_t>(taken_index)].piece.get()) p->showPick = 1;
  blink_toggles_ = 0;
  SetTimer(kBlinkTimer, kBlinkFrames);
}

void Wheel::OnTimer(int n) {
  if (n == kBlinkTimer) {
    if (taken_index < 0) return;
    if (WheelPiece* p = slots[static_cast<size_t>(taken_index)].piece.get())
      p->showPick = p->showPick ? 0 : 1;
    // Each timer arms the next. The piece starts lit, so an even kBlinkToggles leaves it lit for
    // the wait before hiding.
    if (++blink_toggles_ < kBlinkToggles)
      SetTimer(kBlinkTimer, kBlinkFrames);
    else
      SetTimer(kHideTimer, SecondsToFrames(kHideAfterBlink));
  } else if (n == kHideTimer) {
    HideWheel();
  }
}

void Wheel::UpdatePointer() {
  const double dt = delta_time_sec(game());
  const double v = speed;
  double p = pointer_angle, f = pointer_force;
  f *= kPointerDecay;
  p += f * dt;
  // Bend and force of opposite sign mean the pointer is swinging back, so the bend then halves at
  // each step.
  if (std::abs(p) > kPointerMax)
    p = std::copysign(kPointerMax, p);
  else if (p * f < 0)
    p *= 0.5;
  // Snapping small bends to 0 ends the swing, and clearing last_pointer_angle_ lets the next peg
  // push from either side.
  if (std::abs(p) < 2) {
    p = 0;
    f = 0;
    last_pointer_angle_ = 0;
  }
  const double step = std::abs(v) * dt;
  const double max_step = max_speed * dt;
  const double min_step = kMinSpeed * dt;
  const double s =
      Wrap360(current_angle) - kPegStep * std::floor(Wrap360(current_angle) / kPegStep);
  const double zone = kPointerPegZone;
  if (std::abs(p) <= kPointerPegPhysics) {
    // Below twice kMinSpeed the bend follows the wheel's angle directly; faster, pegs pass too
    // quickly and a steady push stands in for them. A held wheel has speed 0, so it takes the slow
    // path too and dragging still bends the pointer.
    if (step < 2 * min_step) {
      f = 0;
      if (s < zone) {
        // A peg has just passed the pointer.
        if (last_pointer_angle_ >= 0) {
          p = std::max(kPointerPegMax * SinSquared(45 * (zone - s) / zone), p);
        } else {
          // Both curves give sin² 45 = 0.5 of kPointerPegMax at s = 0, where they meet. For a
          // positive speed the bend grows from 0 to -0.5 of it as the peg nears, then to the full
          // negative value at the zone's end, where the pointer slips off.
          p = -kPointerPegMax * SinSquared(45 * (zone + s) / zone);
          tick_due_ = true;
        }
      } else if (s > kPegStep - zone) {
        // A peg is about to reach it.
        const double s2 = std::abs(s - kPegStep);
        if (last_pointer_angle_ <= 0) {
          p = -std::max(kPointerPegMax * SinSquared(45 * (zone - s2) / zone), p);
        } else {
          // The mirror case for a negative speed: the peg has crossed to this side and the bend
          // grows from half to its full positive value.
          p = kPointerPegMax * SinSquared(45 * (zone + s2) / zone);
          tick_due_ = true;
        }
      } else {
        // Played once the peg zone is left, so one slow pass makes one tick however many frames it
        // took.
        if (tick_due_) {
          PlaySound(game(), "WheelTickSound", 0);
          tick_due_ = false;
        }
        f += Sign(v) * kPointerPull * 0.3;
      }
    } else {
      f -= Sign(v) * kPointerPush * std::max(0.8, step / max_step);
      // Shortest turn either way across the wrap: from 350 to 10 this gives 20, not 340.
      const double turned = std::abs(Wrap360(current_angle - last_tick_angle_ + 180) - 180);
      if (turned >= kPegStep) {
        PlaySound(game(), "WheelTickSound", 0);
        last_tick_angle_ = current_angle;
      }
    }
  } else if (p != 0) {
    f += Sign(v) * kPointerPull;
  }
  p = std::clamp(p, -kPointerMax, kPointerMax);
  pointer_angle = p;
  pointer_force = f;
  // What the next frame sees as the angle on show: the draw of this frame shows exactly
  // this, and keeping it here makes the motion the same whether frames are drawn or not.
  last_pointer_angle_ = p;
}

void Wheel::OnDraw(Canvas& canvas) {
  auto& assets = game().assets;

  if (assets.HasSprite(kRimSprite)) {
    // The rim is one ring that looks the same at any turn; drawn unturned it costs a plain
    // copy instead of a rotation of a very large picture. The pegs show the turning.
    canvas.DrawSprite(kRimSprite, 0, x, y);
  } else {
    canvas.FillCircle(x, y, 780, Color::Rgb(250, 200, 40));
  }
  for (int k = 0; k < kPegCount; ++k) {
    const double t = (kPegFirst + kPegStep * k + current_angle) * kPi / 180;
    const double px = x + kPegRadius * std::cos(t), py = y - kPegRadius * std::sin(t);
    if (assets.HasSprite(kPegSprite))
      canvas.DrawSprite(kPegSprite, 0, px, py);
    else
      canvas.FillCircle(px, py, 9, Color::White());
  }
  if (assets.HasSprite(kHubSprite))
    canvas.DrawSprite(kHubSprite, 0, x, y, 1, 1, current_angle);
  else
    canvas.FillCircle(x, y, 90, Color::White());
  if (assets.HasSprite(kPointerSprite))
    canvas.DrawSprite(kPointerSprite, 0, x, y - kPointerHeight, 1, 1, pointer_angle);
  else
    canvas.FillCircle(x, y - kPointerHeight, 30, Color::Rgb(230, 50, 40));
}

void Wheel::OnDestroy() {
  // The destructor calls FreeFace as well; it finds no texture left then and returns.
  FreeFace();
  for (Slot& s : slots)
    if (WheelPiece* p = s.piece.get()) p->Destroy();
  if (WheelBackground* bg = background_.get()) bg->Destroy();
  slots.clear();
}

}  // namespace zel
