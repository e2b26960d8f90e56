#pragma once
#include <cstddef>
#include <vector>

namespace zel {

// What the games list sorts its rows by.
struct GameOrderKey {
  bool user_turn = false;
  long long time_left = 0;
};

// The games list's order as positions into `keys`: first the games where it is the user's
// move, kept in list order by a walk that swaps each such game forward, then each of the
// two parts by a selection sort on the time left, smallest first (the first of equal ones
// in the current order wins a place). Being a selection sort, ties do not keep the list's
// order: players see the list in exactly this order on every device.
std::vector<std::size_t> GamesListOrder(const std::vector<GameOrderKey>& keys);

}  // namespace zel
