#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace zel {

// The game's random generator. mt19937_64 is defined bit for bit by the standard, but the
// standard distributions and std::shuffle are not, so the mapping to ranges is done here:
// a seeded run draws the same numbers with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  void Reseed(std::uint64_t seed) { engine_.seed(seed); }

  // Uniform in [lo, hi); lo when the range is empty.
  double Real(double lo, double hi) {
    if (!(hi > lo)) return lo;
    const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;  // [0, 1)
    const double r = lo + (hi - lo) * unit;
    // Rounding can land exactly on hi; the range is half-open.
    return r < hi ? r : std::nextafter(hi, lo);
  }

  // Uniform in [lo, hi], both ends included; lo when hi < lo.
  int Int(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo)) +
        1;
    // Reject the top partial block so every value is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t x;
    do {
      x = engine_();
    } while (x >= limit);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(x % span));
  }

  // Fisher-Yates, from the back.
  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const std::size_t j = static_cast<std::size_t>(Int(0, static_cast<int>(i - 1)));
      using std::swap;
      swap(items[i - 1], items[j]);
    }
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace zel
