#pragma once
#include <vector>

#include "core/Globals.h"
#include "core/Record.h"

namespace zel {

class Game;

enum class CashType {
  Wheel_Cash = 1,
  Wheel_Bankrupt = 2,
  Wheel_Minus_Percent = 3,
  Wheel_Minus_Cash = 4,
  Wheel_Hint = 5,
  Wheel_LoseTurn = 6,
};

inline constexpr long long MultiplayerWheelType = 9999990;
inline constexpr long long FallbackWheelType = 9999991;

// A WheelPieceRecord: "type" (the id as given: text or number), "value", "cash_type",
// "sprite", "angle" and, for cash pieces, "color" as [r, g, b].
Record get_piece_type_from_id(Game& game, const Record& id);
// The wheel of a world and wheel type, in wheel order.
std::vector<Record> load_wheel_from_file(Game& game, int world, long long wheel_type);
long long get_wheel_piece_value(Game& game, long long id);
long long get_wheel_piece_value_lang_pl(long long id);
long long get_wheel_piece_value_lang_ru(long long id);
long long get_wheel_piece_value_lang_hr(long long id);
long long get_wheel_piece_value_lang_pt(long long id);
// Whether an id names a row of the piece table (others play as piece 2).
bool IsKnownPieceId(long long id);
// Reads "cash_type" of a piece record (Wheel_Cash when it has none).
CashType CashTypeOf(const Record& piece);

}  // namespace zel
