#include <gtest/gtest.h>

#include <cmath>

#include "WidgetsFixture.h"
#include "engine/Input.h"
#include "game/WheelPiece.h"
#include "support/ScreenProbe.h"

namespace zel::test {
namespace {

double Wrap(double a) {
  a = std::fmod(a, 360);
  return a < 0 ? a + 360 : a;
}

// The piece under the pointer, worked out from the wheel's layout: pieces lie side by side
// from wheel angle 0 in list order, and the pointer sees the wheel angle −(angle + shift).
int PieceUnderPointer(const std::vector<Record>& pieces, double angle, double pointer) {
  const double top = Wrap(-(angle + 1.2 * 1.5 * pointer / 22));
  double start = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const double w = pieces[i]["angle"].get<double>();
    if (top >= start && top < start + w) return static_cast<int>(i);
    start += w;
  }
  return 0;
}

// Slides the wheel in for the seat on turn and waits until it takes a finger.
Wheel& OpenWheel(WidgetRoom& room) {
  room.Report(SeatActionState::SpinRequested);
  Wheel& w = room.wheel();
  EXPECT_GT(room.RunUntil([&] { return w.waiting_for_finger(); }, 200), 0);
  return w;
}

// Runs the spin to its stop; the pointer's deflection the landing saw.
double RunToLanding(WidgetRoom& room, Wheel& w) {
  double pointer = 0;
  for (int i = 0; i < 3000 && w.taken_index < 0; ++i) {
    pointer = w.pointer_angle;
    room.t->Frame();
  }
  return pointer;
}

void PushPointer(WidgetRoom& room, InputEvent::Kind kind, double x, double y) {
  Engine& e = room.game().engine;
  const View& v = e.scene().view();
  e.PushInput({kind, (x - v.x) * e.window_w() / v.w, (y - v.y) * e.window_h() / v.h});
}

TEST(PrizeWheel, ReportsThePieceTheStopAngleWithThePointerShiftSelects) {
  struct Drag {
    double x0, x1;
    int frames;
  };
  for (const Drag& d : {Drag{300, 500, 6}, Drag{520, 200, 4}, Drag{200, 260, 12}}) {
    SCOPED_TRACE(d.x0 - d.x1);
    WidgetRoom room({});
    Wheel& w = OpenWheel(room);
    room.Drag(d.x0, d.x1, 900, d.frames);
    ASSERT_TRUE(w.spinning);
    EXPECT_EQ(w.speed<0, d.x1> d.x0);  // a drag to the right turns it clockwise
    const double pointer = RunToLanding(room, w);
    ASSERT_GE(w.taken_index, 0);
    const std::vector<Record> pieces = room.ctl().wheel_values;
    const int expected = PieceUnderPointer(pieces, w.current_angle, pointer);
    EXPECT_EQ(w.taken_index, expected);
    ASSERT_GT(room.RunUntil([&] { return !room.scene().Exists<Wheel>(); }, 400), 0);
    // The seat that spun got that very record.
    EXPECT_EQ(room.seat(0).state, SeatActionState::WheelStopped);
    EXPECT_EQ(room.seat(0).action_result, pieces[static_cast<size_t>(expected)]);
    EXPECT_EQ(room.seat(0).spinnedWheel, 1);
  }
}

TEST(PrizeWheel, AWheelOfOnePieceKindAlwaysReportsIt) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    WidgetRoom room({.wheel = std::vector<long long>(45, 5)});
    room.game().random.Reseed(seed);
    Wheel& w = OpenWheel(room);
    room.Drag(250 + 40.0 * seed, 480, 950, static_cast<int>(seed) * 3);
    RunToLanding(room, w);
    ASSERT_GT(room.RunUntil([&] { return !room.scene().Exists<Wheel>(); }, 400), 0);
    EXPECT_EQ(room.seat(0).state, SeatActionState::WheelStopped);
    EXPECT_EQ(room.seat(0).action_result["type"].get<double>(), 5.0);
  }
}

TEST(PrizeWheel, PointerDeflectionShiftsTheChoosingAngle) {
  // 45 pieces of 8 degrees: piece 0 is under the pointer for angles 352 to 360, piece 1 for
  // 344 to 352. The wheel stops at 351.02 degrees.
  struct Case {
    double pointer;
    int piece;
  };
  for (const Case& c : {Case{22, 0}, Case{5.5, 1}, Case{0, 1}, Case{-22, 1}}) {
    SCOPED_TRACE(c.pointer);
    WidgetRoom room({.wheel = std::vector<long long>(45, 5)});
    Wheel& w = OpenWheel(room);
    w.current_angle = 351;
    w.spinning = true;
    w.speed = 1;  // below 1 degree a second after this frame's slow-down
    w.pointer_angle = c.pointer;
    w.pointer_force = 0;
    room.t->Frame();
    EXPECT_EQ(w.taken_index, c.piece);
  }
  // On a boundary both neighbours hold the pointer; the earlier one wins.
  WidgetRoom room({.wheel = std::vector<long long>(45, 5)});
  EXPECT_EQ(room.wheel().PieceAt(352), 0);
  EXPECT_EQ(room.wheel().PieceAt(344), 1);
}

TEST(PrizeWheel, AFlickNeedsTenUnitsOfTravel) {
  WidgetRoom room({});
  Wheel& w = OpenWheel(room);
  const double before = w.current_angle;
  room.Drag(360, 369, 900, 3);
  EXPECT_FALSE(w.spinning);
  EXPECT_NE(w.current_angle, before);  // the finger turned it all the same
  EXPECT_TRUE(w.waiting_for_finger());
  room.Drag(360, 370, 900, 3);
  EXPECT_TRUE(w.spinning);
}

TEST(PrizeWheel, ClockwiseSpinKeepsItsAngleInRangeAcrossZero) {
  WidgetRoom room({});
  Wheel& w = OpenWheel(room);
  room.Drag(200, 520, 900, 3);
  ASSERT_LT(w.speed, 0);
  int wraps = 0;
  double last = w.current_angle;
  while (w.spinning) {
    room.t->Frame();
    ASSERT_GE(w.current_angle, 0);
    ASSERT_LT(w.current_angle, 360);
    if (w.current_angle > last + 180) ++wraps;
    last = w.current_angle;
  }
  EXPECT_GE(wraps, 1);
}

TEST(PrizeWheel, ReleaseInThePressFrameSpinsAtTheTopSpeed) {
  WidgetRoom room({});
  Wheel& w = OpenWheel(room);
  PushPointer(room, InputEvent::Kind::PointerDown, 300, 900);
  PushPointer(room, InputEvent::Kind::PointerUp, 420, 900);
  room.t->Frame();
  ASSERT_TRUE(w.spinning);
  EXPECT_TRUE(std::isfinite(w.speed));
  EXPECT_NEAR(w.speed, -w.max_speed * Wheel::kSpinDecay * Wheel::kSpinDecay, 1e-6);
}

TEST(PrizeWheel, LaterSlideInsEaseAtTheRatioOfTheLastFlick) {
  WidgetRoom room({.wheel = std::vector<long long>(45, 5)});
  Wheel& w = room.wheel();
  EXPECT_DOUBLE_EQ(w.animation_decc_ratio, 0.19);
  OpenWheel(room);
  room.Drag(300, 500, 900, 6);
  const double ratio = w.animation_decc_ratio;
  EXPECT_GE(ratio, 0.07);
  EXPECT_LT(ratio, 0.09);
  ASSERT_GT(room.RunUntil([&] { return !room.scene().Exists<Wheel>(); }, 1000), 0);
  room.Report(SeatActionState::LetterReportClosed);  // the turn goes on
  room.Report(SeatActionState::SpinRequested);
  room.RunUntil([&] { return w.y - w.shown_y() < 900; }, 100);
  const double d = w.y - w.shown_y();
  room.t->Frame();
  EXPECT_NEAR(d - (w.y - w.shown_y()), std::max(d * ratio, 1.8), 1e-9);
}

TEST(PrizeWheel, ATurnLostDuringTheBlinkDropsTheReportAndLeavesNothingPending) {
  WidgetRoom room({.wheel = std::vector<long long>(45, 2)});
  Wheel& w = OpenWheel(room);
  room.Drag(300, 500, 900, 6);
  RunToLanding(room, w);
  room.t->Frame(12);  // blinking
  ASSERT_TRUE(w.active());
  room.ctl().StartNextTurn();  // the hot-seat timer ran out
  w.HideWheel();
  ASSERT_GT(room.RunUntil([&] { return !room.scene().Exists<Wheel>(); }, 200), 0);
  EXPECT_EQ(room.seat(0).state, SeatActionState::SpinRequested);
  EXPECT_EQ(room.ctl().turn, 1);
  EXPECT_TRUE(room.ctl().wheel_prize.is_null());

  room.Report(SeatActionState::SpinRequested);
  room.t->Frame(200);
  EXPECT_TRUE(w.waiting_for_finger());
  EXPECT_EQ(w.taken_index, -1);
  for (const Wheel::Slot& s : w.slots) EXPECT_EQ(s.piece.get()->showPick, 0);
}

}  // namespace
}  // namespace zel::test

namespace zel::test {
namespace {

// The dark outline pixels of a piece's value digits, as the last frame shows them.
int DarkPixelsOfValue(WidgetRoom& room, const Wheel& w, const WheelPiece& p) {
  constexpr double kPi = 3.14159265358979323846;
  const double rotation = w.current_angle + p.centre_angle;
  const double t = (270 - rotation) * kPi / 180;
  int dark = 0;
  for (size_t i = 0; i < p.digits.size(); ++i) {
    const double r =
        p.digit_start_radius - static_cast<double>(i) * WheelPiece::kDigitHeight * p.digit_scale;
    const double cx = w.x + r * std::cos(t), cy = w.y + r * std::sin(t);
    for (const Pixel& c : PixelsIn(*room.t, cx - 28, cy - 28, cx + 28, cy + 28))
      if (c.r + c.g + c.b < 240) ++dark;
  }
  return dark;
}

TEST(PrizeWheel, TheLandedValueStaysLegibleWhileItBlinks) {
  WidgetRoomSetup s;
  s.bot_type = 1;
  s.wheel = std::vector<long long>(15, 1);  // wide cash pieces all round
  WidgetRoom room(s);
  room.t->Frame(40);
  Wheel& w = OpenWheel(room);
  room.Drag(520, 300, 900, 5);
  RunToLanding(room, w);
  const WheelPiece& landed = *w.slots.at(w.taken_index).piece.get();
  ASSERT_FALSE(landed.digits.empty());
  // Drawing from here on (the first frame with the shot); lit and dark frames alternate
  // every 5 frames.
  ASSERT_TRUE(room.t->Screenshot("widgets_wheel_blink"));
  ASSERT_EQ(landed.showPick, 1);
  const int lit = DarkPixelsOfValue(room, w, landed);
  room.t->Frame(5);
  ASSERT_EQ(landed.showPick, 0);
  const int plain = DarkPixelsOfValue(room, w, landed);
  ASSERT_GT(plain, 50);
  EXPECT_GE(lit, plain * 8 / 10) << "lit " << lit << ", plain " << plain;
}

}  // namespace
}  // namespace zel::test
