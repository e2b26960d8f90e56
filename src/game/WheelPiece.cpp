/*
 * Turns a wheel piece's id into its record, art, value digits and currency mark, and draws them
 * along a line from the wheel's centre to its rim. LoadPiece needs `piece_id` set first; it fills
 * the fields that the draw methods only read, and sizes the digits before it places the mark.
 * OnDraw takes place and turn from the wheel while the piece has one, and otherwise from the
 * piece's own x, y, angle and alpha.
 */
#include "game/WheelPiece.h"

#include <cmath>

#include "core/Fonts.h"
#include "core/Language.h"
#include "core/Utilities.h"
#include "core/Wheels.h"
#include "engine/Canvas.h"
#include "game/GameRoomLayout.h"
#include "game/Wheel.h"

namespace zel {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The checks run in this order because reading a missing key from a const JSON object is
// undefined; a null record, an absent key or a non-number gives the fallback.
double NumberOr(const Record& r, const char* key, double fallback) {
  if (r.is_object() && r.contains(key) && r[key].is_number()) return r[key].get<double>();
  return fallback;
}

}  // namespace

void WheelPiece::OnCreate() {
  depth = GameRoomDepth::Wheel + 1;
}

void WheelPiece::LoadPiece() {
  record = get_piece_type_from_id(game(), piece_id);
  width = NumberOr(record, "angle", 8);
  sprite = record.is_object() && record.contains("sprite") && record["sprite"].is_string()
               ? record["sprite"].get<std::string>()
               : "";
  cash_type = static_cast<int>(CashTypeOf(record));
  digits.clear();
  currency_sprite.clear();
  // Other pieces stop here with no digits and no mark, so DrawValue draws nothing for them.
  if (cash_type != static_cast<int>(CashType::Wheel_Cash)) return;
  digits = CreateDigitsArrayOfValue(static_cast<long long>(NumberOr(record, "value", 0)));
  if (record.contains("color") && record["color"].is_array() && record["color"].size() == 3) {
    const Record& c = record["color"];
    color = Color::Rgb(c[0].get<int>(), c[1].get<int>(), c[2].get<int>());
  }
  FitValueDigits();
  PlaceCurrencyMark();
}

void WheelPiece::FitValueDigits() {
  digit_scale = digits.size() >= 4 || width <= 8 ? kDigitSmallScale : 1;
  // Moves the start radius outward as the digits shrink, so their outer edge stays put: at scale
  // 0.45 the radius is 625 + 36 * 0.55 = 644.8, and half a small digit (16.2) beyond it is 661,
  // the same as 625 + 36 at full size.
  digit_start_radius = kDigitStartRadius + kDigitHeight / 2 * (1 - digit_scale);
}

void WheelPiece::PlaceCurrencyMark() {
  const std::string& lang = globals().LanguageCode;
  const bool zloty = lang == "pl";
  if (!zloty && lang != "pt") {
    currency_sprite.clear();
    return;
  }
  currency_sprite = zloty ? kZlotySprite : kDollarSprite;
  // The radius is measured from the wheel's centre, so a smaller one sits further in; on a narrow
  // piece four digits reach further inward and push the dollar mark from 520 to 490.
  if (width <= 8) {
    currency_scale = zloty ? 0.42 : 0.5;
    currency_radius = zloty || digits.size() >= 4 ? 490 : 520;
  } else if (width <= 16) {
    currency_radius = zloty ? 380 : 365;
    currency_scale = zloty ? 0.7 : 0.8;
  } else {
    currency_radius = 360;
    currency_scale = 1;
  }
}

void WheelPiece::DrawAlongAxis(Canvas& canvas, const std::string& art, const std::string& fallback,
                               double cx, double cy, double rotation, double radius, double scale,
                               double a) const {
  // Screen y grows downward, so rotation 0 gives 270 degrees and a point straight above the
  // centre, while rotation 90 gives 180 degrees and a point to its left, which is
  // counterclockwise.
  const double t = (270 - rotation) * kPi / 180;
  const double px = cx + radius * std::cos(t), py = cy + radius * std::sin(t);
  if (game().assets.HasSprite(art)) {
    canvas.DrawSprite(art, 0, px, py, scale, scale, rotation, Color::White(), a);
    return;
  }
  TextStyle text = TextStyle::Centred(get_fnt_Lato_Heavy_90px(game()), scale * 0.8);
  text.angle = rotation;
  text.alpha = a;
  canvas.DrawText(text, fallback, px, py);
}

void WheelPiece::DrawAt(Canvas& canvas, double cx, double cy, double rotation, double a) const {
  if (!sprite.empty()) canvas.DrawSprite(sprite, 0, cx, cy, 1, 1, rotation, Color::White(), a);
  if (showPick) DrawLight(canvas, cx, cy, rotation, a);
  DrawValue(canvas, cx, cy, rotation, a);
}

void WheelPiece::DrawLight(Canvas& canvas, double cx, double cy, double rotation, double a) const {
  if (sprite.empty()) return;
  canvas.SetAdditive(true);
  canvas.DrawSprite(sprite, 0, cx, cy, 1, 1, rotation, Color::White(), a);
  // Additive drawing is canvas state, so it must be switched off again or whatever is drawn next
  // would be added too.
  canvas.SetAdditive(false);
}

void WheelPiece::DrawValue(Canvas& canvas, double cx, double cy, double rotation, double a) const {
  if (digits.empty()) return;
  for (size_t i = 0; i < digits.size(); ++i) {
    // The first digit stands nearest the rim and each further one a digit height closer to the
    // centre: at full scale 625, 553, 481.
    const double r = digit_start_radius - static_cast<double>(i) * kDigitHeight * digit_scale;
    const std::string d = std::to_string(digits[i]);
    const double t = (270 - rotation) * kPi / 180;
    const double px = cx + r * std::cos(t), py = cy + r * std::sin(t);
    // A frame in the piece's colour under the white digit keeps it readable on the rim band.
    if (game().assets.HasSprite(kDigitBackSprite + d))
      canvas.DrawSprite(kDigitBackSprite + d, 0, px, py, digit_scale, digit_scale, rotation, color,
                        a);
    DrawAlongAxis(canvas, kDigitSprite + d, d, cx, cy, rotation, r, digit_scale, a);
  }
  if (!currency_sprite.empty())
    DrawAlongAxis(canvas, currency_sprite, currency_sprite == kZlotySprite ? "zł" : "$", cx, cy,
                  rotation, currency_radius, currency_scale, a);
}

void WheelPiece::OnDraw(Canvas& canvas) {
  if (Wheel* w = wheel.get()) {
    // Only the wheel's upper half is ever on screen: a piece turned wholly below its centre
    // is not drawn at all.
    const double rotation = w->current_angle + centre_angle;
    // The remainder folds the turn into -180 to 180, so this is the distance from straight up: 350
    // becomes 10. A piece 8 degrees wide is skipped beyond 95, one degree after its edge has
    // passed the horizontal.
    const double off_up = std::abs(std::remainder(rotation, 360.0));
    if (off_up > 90 + width / 2 + 1) return;
    if (!w->draws_face()) {
      DrawAt(canvas, w->x, w->y, rotation);
    } else if (showPick) {
      // The face already shows the piece; the landed one adds its light, and its value
      // again on top, since the light washes the face's digits out to the piece's pale.
      DrawLight(canvas, w->x, w->y, rotation, 1);
      DrawValue(canvas, w->x, w->y, rotation, 1);
    }
    return;
  }
  DrawAt(canvas, x, y, angle, alpha);
}

}  // namespace zel
