#pragma once
#include <algorithm>

namespace zel {

// Bounds of the saved progress and counters, shared by the preferences and the account
// record of the server. Each lies far inside its type, so a value at its bound still has
// room for the additions that follow, and those additions stop at the bound: a value that
// was valid when loaded is still valid when it is saved again.
inline constexpr long long kMaxMoney = 1'000'000'000'000LL;
inline constexpr int kMaxLevelId = 999;
inline constexpr int kMaxTransitions = 999;
inline constexpr int kMaxCount = 100'000'000;  // tickets, finished games, other counters

// value + amount, kept within [lo, hi] (no overflow for values and amounts within the
// bounds above).
template <class T, class A>
T AddWithin(T value, A amount, T lo, T hi) {
  const long long sum = static_cast<long long>(value) + static_cast<long long>(amount);
  return static_cast<T>(std::clamp<long long>(sum, lo, hi));
}

}  // namespace zel
