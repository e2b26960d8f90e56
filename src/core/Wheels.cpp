#include "core/Wheels.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "core/Game.h"
#include "core/Language.h"
#include "platform/RecordNumber.h"

namespace zel {

namespace {

using Rgb = std::array<int, 3>;

// One row of the piece table. Values per language in the order pl, ru, hr, pt.
struct PieceRow {
  long long id;
  CashType cash_type;
  const char* sprite;  // base art; a word-bearing art is named without its language suffix
  bool localized;
  int angle;
  std::optional<Rgb> color;
  std::array<long long, 4> value;
};

constexpr Rgb kOrange{255, 82, 21};
constexpr Rgb kBlue{0, 93, 204};
constexpr Rgb kGreen{102, 155, 0};
constexpr Rgb kIndigo{66, 64, 142};
constexpr Rgb kRed{209, 40, 36};
constexpr Rgb kPurple{148, 60, 150};

constexpr std::array<PieceRow, 20> kTable{{
    {1, CashType::Wheel_Cash, "spr_wheel_piece_1", false, 24, kOrange, {100, 350, 50, 100}},
    {2, CashType::Wheel_Cash, "spr_wheel_piece_2", false, 16, kBlue, {250, 450, 150, 250}},
    {3, CashType::Wheel_Cash, "spr_wheel_piece_3", false, 16, kGreen, {500, 600, 250, 450}},
    {20, CashType::Wheel_Cash, "spr_wheel_piece_20", false, 24, kGreen, {500, 600, 250, 450}},
    {4, CashType::Wheel_Cash, "spr_wheel_piece_4", false, 8, kIndigo, {1000, 750, 350, 650}},
    {5, CashType::Wheel_Cash, "spr_wheel_piece_5", false, 8, kBlue, {1500, 800, 400, 700}},
    {6, CashType::Wheel_Cash, "spr_wheel_piece_6", false, 8, kRed, {2000, 850, 450, 750}},
    {7, CashType::Wheel_Cash, "spr_wheel_piece_7", false, 8, kIndigo, {2500, 900, 550, 850}},
    {8, CashType::Wheel_Cash, "spr_wheel_piece_8", false, 8, kGreen, {3000, 1000, 650, 1000}},
    {9, CashType::Wheel_Cash, "spr_wheel_piece_9", false, 8, kOrange, {4000, 1250, 750, 1250}},
    {10, CashType::Wheel_Cash, "spr_wheel_piece_10", false, 8, kPurple, {5000, 1500, 850, 1500}},
    {11, CashType::Wheel_Cash, "spr_wheel_piece_11", false, 8, kGreen, {7000, 1750, 1000, 2000}},
    {12, CashType::Wheel_Minus_Cash, "spr_wheel_piece_12", false, 24, {}, {500, 600, 250, 450}},
    {13, CashType::Wheel_Minus_Cash, "spr_wheel_piece_13", false, 24, {}, {1000, 750, 350, 650}},
    {14, CashType::Wheel_Hint, "spr_wheel_piece_hint", true, 8, {}, {0, 0, 0, 0}},
    {15, CashType::Wheel_LoseTurn, "spr_wheel_piece_lost_turn", true, 24, {}, {0, 0, 0, 0}},
    {18, CashType::Wheel_LoseTurn, "spr_wheel_piece_lost_turn_thin", true, 16, {}, {0, 0, 0, 0}},
    {16, CashType::Wheel_Bankrupt, "spr_wheel_piece_bankrupt", true, 24, {}, {0, 0, 0, 0}},
    {19, CashType::Wheel_Bankrupt, "spr_wheel_piece_bankrupt_thin", true, 16, {}, {0, 0, 0, 0}},
    {17, CashType::Wheel_Minus_Percent, "spr_wheel_piece_17", false, 16, {}, {50, 50, 50, 50}},
}};

// Any id outside the table plays as piece 2.
constexpr long long kFallbackPieceId = 2;

const PieceRow* FindRow(long long id) {
  for (const PieceRow& row : kTable)
    if (row.id == id) return &row;
  return nullptr;
}

const PieceRow& RowOrFallback(long long id) {
  const PieceRow* row = FindRow(id);
  return row ? *row : *FindRow(kFallbackPieceId);
}

// Column of the value array for a language code.
long long ValueFor(long long id, std::size_t column) {
  return RowOrFallback(id).value[column];
}

// The whole-number id a record's "type" names, if it names one.
std::optional<long long> NumericId(const Record& id) {
  // Only exact whole numbers name a table row; 20.5 is no piece of the table.
  return RecordWholeNumber(id, -1'000'000'000'000'000LL, 1'000'000'000'000'000LL);
}

std::string_view Trim(std::string_view s) {
  const auto not_space = [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
  while (!s.empty() && !not_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && !not_space(s.back())) s.remove_suffix(1);
  return s;
}

std::string WheelKey(long long wheel_type) {
  return "type_" + std::to_string(wheel_type);
}

// Read a wheel line; "" when the section or key is missing.
std::string ReadWheelLine(const IniFile* ini, const std::string& section, long long wheel_type) {
  if (!ini) return "";
  return ini->ReadString(section, WheelKey(wheel_type), "");
}

}  // namespace

long long get_wheel_piece_value_lang_pl(long long id) {
  return ValueFor(id, 0);
}
long long get_wheel_piece_value_lang_ru(long long id) {
  return ValueFor(id, 1);
}
long long get_wheel_piece_value_lang_hr(long long id) {
  return ValueFor(id, 2);
}
long long get_wheel_piece_value_lang_pt(long long id) {
  return ValueFor(id, 3);
}

long long get_wheel_piece_value(Game& game, long long id) {
  const std::string& lang = game.globals.LanguageCode;
  if (lang == "ru") return get_wheel_piece_value_lang_ru(id);
  if (lang == "hr") return get_wheel_piece_value_lang_hr(id);
  if (lang == "pt") return get_wheel_piece_value_lang_pt(id);
  return get_wheel_piece_value_lang_pl(id);
}

Record get_piece_type_from_id(Game& game, const Record& id) {
  const std::optional<long long> numeric = NumericId(id);
  if (!numeric) game.log.Warn("wheel piece id is not a number: " + id.dump());
  // A junk id plays as the fallback piece, like any id outside the table.
  const long long key = numeric.value_or(kFallbackPieceId);
  const PieceRow& row = RowOrFallback(key);

  Record piece = Record::object();
  piece["type"] = id;
  piece["value"] = get_wheel_piece_value(game, FindRow(key) ? key : kFallbackPieceId);
  piece["cash_type"] = static_cast<int>(row.cash_type);
  piece["sprite"] =
      row.localized ? GetLocalizedWheelPieceSprite(game, row.sprite) : std::string(row.sprite);
  piece["angle"] = row.angle;
  if (row.color) piece["color"] = {(*row.color)[0], (*row.color)[1], (*row.color)[2]};
  return piece;
}

std::vector<Record> load_wheel_from_file(Game& game, int world, long long wheel_type) {
  const IniFile* ini = game.data_ini.Get("wheels.ini");
  if (!ini) game.log.Warn("wheels.ini is missing");

  std::string line = ReadWheelLine(ini, "world_" + std::to_string(world), wheel_type);
  if (line.empty()) line = ReadWheelLine(ini, "wheel_default", wheel_type);
  if (line.empty()) {
    // Every wheel type the game asks for should be in the file; a wheel without pieces
    // cannot be laid out, so the fallback wheel stands in.
    game.log.Warn("no wheel " + WheelKey(wheel_type) + " for world " + std::to_string(world) +
                  "; using " + WheelKey(FallbackWheelType));
    line = ReadWheelLine(ini, "wheel_default", FallbackWheelType);
  }

  std::vector<Record> wheel;
  std::string_view rest = line;
  while (true) {
    const std::size_t bar = rest.find('|');
    const std::string_view id = Trim(rest.substr(0, bar));
    if (id.empty()) {
      // "1||2" or a trailing "|": an empty id names no piece and is left out.
      if (!line.empty())
        game.log.Warn("empty piece id in wheel " + WheelKey(wheel_type) + " of world " +
                      std::to_string(world));
    } else {
      const std::optional<long long> numeric = NumericId(Record(std::string(id)));
      if (numeric && !FindRow(*numeric))
        game.log.Warn("unknown piece id " + std::string(id) + " in wheel " + WheelKey(wheel_type) +
                      " of world " + std::to_string(world));
      wheel.push_back(get_piece_type_from_id(game, Record(std::string(id))));
    }
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }

  if (wheel.empty()) {
    // Nothing usable anywhere: fifteen wide orange pieces make a full, playable ring.
    game.log.Error("no usable wheel for world " + std::to_string(world) + ", " +
                   WheelKey(wheel_type));
    for (int i = 0; i < 15; ++i) wheel.push_back(get_piece_type_from_id(game, Record("1")));
  }
  return wheel;
}

bool IsKnownPieceId(long long id) {
  return FindRow(id) != nullptr;
}

CashType CashTypeOf(const Record& piece) {
  if (piece.is_object()) {
    auto it = piece.find("cash_type");
    if (it != piece.end() && it->is_number()) {
      const double code = it->get<double>();
      if (code >= 1 && code <= 6) return static_cast<CashType>(static_cast<int>(code));
    }
  }
  return CashType::Wheel_Cash;
}

}  // namespace zel
