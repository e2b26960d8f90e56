#pragma once
#include <string>

#include "core/Globals.h"
#include "core/Record.h"

namespace zel {

class Game;

// The colour of a multiplayer seat. Its number picks the seat's frame art and is the seat
// number a hot-seat player plays under in the game room ("turn" of its seat entry). The
// game room's colour function SeatColour(int) shares the name; where both are seen, the
// type is written `enum SeatColour`.
enum class SeatColour { Blue = 0, Orange = 1, Green = 2, Purple = 3 };
inline constexpr int kSeatColourCount = 4;

// One seat of a multiplayer game in the global `players` list, whose order is the order of
// turns: "name", "gender", "avatar" and "turn", added in that order. A hot-seat "avatar" is
// the portrait's sprite itself.
Record MakeSeatEntry(const std::string& name, int gender, const std::string& avatar, int turn);

// The name of the n-th taken hot-seat seat (n from 1). Its last character is the seat
// number the hand-over screen of the game room shows.
std::string HotSeatPlayerName(Game& game, int n);

}  // namespace zel
