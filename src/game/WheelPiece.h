#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Record.h"
#include "engine/Color.h"

namespace zel {

class Wheel;

// One piece of the prize wheel: its art, and for a cash piece its value written along its
// axis from the rim inward with the currency mark below. On the wheel it turns with it;
// the wheel-piece notification shows one on its own.
class WheelPiece : public GameObject {
 public:
  static constexpr double kDigitStartRadius = 625;
  static constexpr double kDigitSmallScale = 0.45;
  static constexpr double kDigitHeight = 72;  // digit art height, also without the art
  static constexpr const char* kDigitSprite = "spr_wheel_digit_";
  static constexpr const char* kDigitBackSprite = "spr_wheel_digit_back_";
  static constexpr const char* kZlotySprite = "spr_wheel_currency_pl";
  static constexpr const char* kDollarSprite = "spr_wheel_currency_usd";

  Record piece_id;          // the piece id ("type") as the wheel holds it
  double centre_angle = 0;  // on the wheel
  Handle<Wheel> wheel;      // empty for a piece shown on its own
  Record record;            // this piece's own WheelPieceRecord, made from its id
  double width = 0;         // degrees
  int cash_type = 0;
  std::vector<int> digits;
  Color color = Color::White();
  double digit_scale = 1;
  double digit_start_radius = kDigitStartRadius;
  double currency_radius = 0, currency_scale = 1;
  std::string currency_sprite;  // "" when the language shows no mark
  int showPick = 0;

  void OnCreate() override;
  void OnDraw(Canvas& canvas) override;

  void LoadPiece();
  void FitValueDigits();
  void PlaceCurrencyMark();
  // The piece with its pivot (the wheel's centre) at (cx, cy), turned by `rotation`.
  void DrawAt(Canvas& canvas, double cx, double cy, double rotation, double a = 1) const;
  // The landed piece's light: the piece once more, added.
  void DrawLight(Canvas& canvas, double cx, double cy, double rotation, double a) const;
  // The value digits on their frames and the currency mark.
  void DrawValue(Canvas& canvas, double cx, double cy, double rotation, double a) const;

 private:
  void DrawAlongAxis(Canvas& canvas, const std::string& sprite, const std::string& fallback,
                     double cx, double cy, double rotation, double radius, double scale,
                     double a) const;
};

}  // namespace zel
