#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "core/GameObject.h"
#include "core/Record.h"
#include "game/Player.h"

namespace zel {

class WheelBackground;
class WheelPiece;

// The prize wheel a human seat spins. The controller hands it the game's pieces, builds it
// once and keeps it inactive (no step, draw, input, and absent from every query) until a
// seat asks to spin. Shown, it rises over the dimmed room with its centre on the bottom edge
// of the view; a finger turns it and a flick spins it; it slows down by a fixed factor a
// frame while the pointer flaps over the pegs; the piece under the pointer blinks, the
// wheel slides away and reports that piece to the seat that asked, if it still holds the
// turn. Angles are degrees, counterclockwise positive; a piece whose centre angle plus
// `current_angle` is 0 points straight up at the pointer.
class Wheel : public GameObject {
 public:
  static constexpr double kHiddenOffset = 1000;  // below the shown place
  static constexpr double kDimAlpha = 0.7;
  static constexpr double kFirstEaseRatio = 0.19;  // slide-in easing until the first flick
  static constexpr double kMinEaseStep = 1.8;
  static constexpr double kSpinDecay = 0.98;  // speed factor per frame
  static constexpr double kStopSpeed = 1;     // degrees per second
  static constexpr double kMinSpeed = 30, kMaxSpeed = 720;
  static constexpr double kMinSpeedSpread = 220, kMaxSpeedSpread = 100;
  static constexpr double kMinFlick = 10;  // units of horizontal finger travel
  static constexpr double kPegStep = 8, kPegFirst = 2, kPegRadius = 723;
  static constexpr int kPegCount = 45;
  static constexpr double kPointerHeight = 810;  // above the centre
  static constexpr double kPointerMax = 65, kPointerPegMax = 22, kPointerPegZone = 1.5;
  static constexpr double kPointerPegPhysics = 30;
  static constexpr double kPointerDecay = 0.9, kPointerPush = 200, kPointerPull = 40;
  static constexpr int kBlinkToggles = 10, kBlinkFrames = 5;
  static constexpr double kHideAfterBlink = 1;  // seconds
  static constexpr const char* kRimSprite = "spr_wheel_rim";
  static constexpr const char* kHubSprite = "spr_wheel_hub";
  static constexpr const char* kPegSprite = "spr_wheel_peg";
  static constexpr const char* kPointerSprite = "spr_wheel_pointer";

  // One slot of the wheel, in list order.
  struct Slot {
    Handle<WheelPiece> piece;
    Record id;
    double width = 0;   // degrees
    double centre = 0;  // centre angle on the wheel
  };

  std::vector<Record> on_wheel_pieces;  // set by the controller before BuildPieces
  std::vector<Slot> slots;
  Record taken_pice;  // the landed piece; null until the wheel stops
  int taken_index = -1;
  double current_angle = 0;
  double speed = 0;  // degrees per second, signed
  double start_angle = 0;
  double held_time = 0;
  double press_x = 0, press_y = 0;
  double pointer_angle = 0, pointer_force = 0;
  double max_speed = kMaxSpeed;
  double animation_decc_ratio = kFirstEaseRatio;
  double dim_alpha = 0;
  bool sliding_in = false, sliding_out = false, spinning = false, held = false;

  ~Wheel() override;
  void OnCreate() override;
  void OnStep() override;
  void OnTimer(int n) override;
  void OnDraw(Canvas& canvas) override;
  void OnDestroy() override;
  void OnGlobalPress(double px, double py) override;
  void OnGlobalMove(double px, double py) override;
  void OnGlobalRelease(double px, double py) override;

  void BuildPieces();
  void ShowForSpin();
  void HideWheel();
  // The piece that angle `a` (already corrected for the pointer) selects, by list index.
  int PieceAt(double a) const;

  double shown_y() const;
  double hidden_y() const { return shown_y() + kHiddenOffset; }
  int built_pieces() const { return static_cast<int>(slots.size()); }
  bool waiting_for_finger() const;
  // The pieces are drawn once into a picture of the whole face, which is then drawn turned;
  // while it exists the pieces draw only their highlight.
  bool draws_face() const { return face_.texture != nullptr; }
  void DrawFace(Canvas& canvas);
  // Where the face DrawFace draws covers the view's whole width, down to its bottom.
  std::optional<double> FaceCoversViewFrom() const;
  Handle<Player> report_seat() const { return spinner_; }

 private:
  static constexpr int kBlinkTimer = 0;
  static constexpr int kHideTimer = 1;

  void SpinStep();
  void SpinStopped();
  void ChooseLandedPiece();
  void UpdatePointer();
  void BlinkLandedPiece();
  void PlayLandingSound();
  void SlideInStep();
  void SlideOutStep();
  void HeldStep();
  void FinishSlideOut();
  void ShowParts(bool on);
  double DirectionToCentre(double fx, double fy) const;
  void BuildFace(Canvas& canvas);
  void FreeFace();

  Handle<Player> spinner_;
  Handle<WheelBackground> background_;
  double finger_x_ = 0, finger_y_ = 0;
  double press_direction_ = 0;
  double last_held_angle_ = 0;
  int turning_ = 0;  // +1 rising, -1 falling, 0 unset
  int blink_toggles_ = 0;
  double last_pointer_angle_ = 0;  // the pointer angle last shown
  bool tick_due_ = false;
  double last_tick_angle_ = 0;
  RenderTarget face_;
  double face_scale_ = 0;
};

}  // namespace zel
