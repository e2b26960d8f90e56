/*
 * Sorts an array of row positions and leaves the keys untouched, so a caller can apply the result
 * to its own rows.
 */
#include "multiplayer/GamesListOrder.h"

#include <utility>

namespace zel {

namespace {

void SelectionSort(std::vector<std::size_t>& order, const std::vector<GameOrderKey>& keys,
                   std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < to; ++j)
      if (keys[order[j]].time_left < keys[order[best]].time_left) best = j;
    std::swap(order[i], order[best]);
  }
}

}  // namespace

std::vector<std::size_t> GamesListOrder(const std::vector<GameOrderKey>& keys) {
  std::vector<std::size_t> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::size_t u = 0;
  // u counts the user-turn games placed so far and never passes i. With turns no, yes, yes the
  // order goes 0 1 2, then 1 0 2, then 1 2 0.
  for (std::size_t i = 0; i < order.size(); ++i)
    if (keys[order[i]].user_turn) std::swap(order[i], order[u++]);
  SelectionSort(order, keys, 0, u);
  SelectionSort(order, keys, u, order.size());
  return order;
}

}  // namespace zel
