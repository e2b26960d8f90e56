/*
 * Copies the controller's landed piece at creation and draws that copy, tilted, around a pivot to
 * the lower left of the notification. OnDraw puts down the piece art or a wedge of discs, then for
 * a cash piece writes the value digit by digit along the same axis. The record readers above it
 * fall back to a default when a field is missing or of the wrong type.
 */
#include "game/Action_Notification_Wheel_Piece.h"

#include <cmath>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "core/Wheels.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/Game_Controller.h"

namespace zel {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Where a piece's value digits run on the wheel, at the wheel's own size.
constexpr double kDigitStartRadius = 625, kDigitHeight = 72, kSmallDigits = 0.45;

double NumberOr(const Record& r, const char* key, double fallback) {
  if (r.is_object() && r.contains(key) && r[key].is_number()) return r[key].get<double>();
  return fallback;
}

std::string TextOr(const Record& r, const char* key) {
  if (r.is_object() && r.contains(key) && r[key].is_string()) return r[key].get<std::string>();
  return "";
}

// A three-part colour in the record wins; without one the cash type decides.
Color PieceColour(const Record& r) {
  if (r.is_object() && r.contains("color") && r["color"].is_array() && r["color"].size() == 3)
    return Color::Rgb(r["color"][0].get<int>(), r["color"][1].get<int>(), r["color"][2].get<int>());
  switch (CashTypeOf(r)) {
    case CashType::Wheel_Bankrupt:
      return Color::Rgb(40, 40, 48);
    case CashType::Wheel_LoseTurn:
      return Color::Rgb(230, 230, 235);
    case CashType::Wheel_Hint:
      return Color::Rgb(255, 211, 26);
    default:
      return Color::Rgb(214, 48, 49);
  }
}

}  // namespace

void Action_Notification_Wheel_Piece::OnCreate() {
  Action_Notification_Base::OnCreate();
  if (const Game_Controller* c = scene().First<Game_Controller>()) piece = c->wheel_prize;
}

void Action_Notification_Wheel_Piece::OnDraw(Canvas& canvas) {
  const double a = alpha;
  const double px = x + kPivotX, py = y + kPivotY;
  const double s = kScale;
  // A point at radius r along the piece's axis, for the piece turned by kRotation.
  const double axis = (270 - kRotation) * kPi / 180;
  // With kRotation at 331 the axis is -61 degrees, up and to the right since y grows downwards:
  // radius 625 lands about 121 right of the pivot and 219 above it.
  auto along = [&](double r, double& ox, double& oy) {
    ox = px + r * s * std::cos(axis);
    oy = py + r * s * std::sin(axis);
  };
  const std::string art = TextOr(piece, "sprite");
  if (game().assets.HasSprite(art)) {
    canvas.DrawSprite(art, 0, px, py, s, s, kRotation, Color::White(), a);
  } else {
    // A wedge of stacked discs along the axis until the piece art is there.
    const double width = NumberOr(piece, "angle", 16);
    for (double r = 180; r <= 740; r += 40) {
      double cx, cy;
      along(r, cx, cy);
      // The disc's radius is half the arc the piece spans at r: about 41 pixels at 740 for a 16
      // degree piece.
      canvas.FillCircle(cx, cy, r * s * width * kPi / 360, PieceColour(piece), a);
    }
  }
  if (CashTypeOf(piece) != CashType::Wheel_Cash) return;
  const std::vector<int> digits =
      CreateDigitsArrayOfValue(static_cast<long long>(NumberOr(piece, "value", 0)));
  // Values of four digits or more and narrow pieces get small digits; a record without an angle
  // counts as narrow here.
  const double ds = digits.size() >= 4 || NumberOr(piece, "angle", 8) <= 8 ? kSmallDigits : 1;
  // Small digits start further out so that their outer edge stays put: 625 + 36 * 0.55 = 644.8,
  // and half a small digit, 16.2, reaches the same 661 as at full size.
  const double start = kDigitStartRadius + kDigitHeight / 2 * (1 - ds);
  TextStyle text = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()));
  text.alpha = a;
  text.angle = kRotation;
  text.xscale = text.yscale = ds * s * 0.8;
  for (size_t i = 0; i < digits.size(); ++i) {
    double cx, cy;
    // The first digit lies outermost and later ones step towards the pivot, 32.4 wheel units apart
    // when small.
    along(start - static_cast<double>(i) * kDigitHeight * ds, cx, cy);
    const std::string d = std::to_string(digits[i]);
    const std::string digit_art = "spr_wheel_digit_" + d;
    if (game().assets.HasSprite(digit_art))
      canvas.DrawSprite(digit_art, 0, cx, cy, ds * s, ds * s, kRotation, Color::White(), a);
    else
      canvas.DrawText(text, d, cx, cy);
  }
}

}  // namespace zel
