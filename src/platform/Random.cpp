/*
 * Draws raw 64-bit values from one engine and maps them to ranges with its own arithmetic. Real
 * takes one raw value, Int one or more, and a range with nothing to choose takes none, so changed
 * arguments can shift all later draws.
 */
#include "platform/Random.h"

#include <cmath>
#include <limits>
#include <random>

namespace zel {

struct Random::Engine {
  std::mt19937_64 mt;
};

Random::Random(std::uint64_t seed)
    : engine_(std::make_unique<Engine>(Engine{std::mt19937_64(seed)})) {}

Random::~Random() = default;

Random::Random(const Random& other) : engine_(std::make_unique<Engine>(*other.engine_)) {}

Random& Random::operator=(const Random& other) {
  if (this != &other) *engine_ = *other.engine_;
  return *this;
}

void Random::Reseed(std::uint64_t seed) {
  engine_->mt.seed(seed);
}

double Random::Real(double lo, double hi) {
  // Negated so that a NaN bound also returns lo.
  if (!(hi > lo)) return lo;
  const double unit = static_cast<double>(engine_->mt() >> 11) * 0x1.0p-53;  // [0, 1)
  const double r = lo + (hi - lo) * unit;
  // Rounding can land exactly on hi; the range is half-open.
  return r < hi ? r : std::nextafter(hi, lo);
}

int Random::Int(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - static_cast<std::int64_t>(lo)) + 1;
  // Reject the top partial block so every value is equally likely.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  // Int(0, 5) has span 6 and limit 2^64 - 4, a multiple of 6, so the top four raw values are drawn
  // again.
  std::uint64_t x;
  do {
    x = engine_->mt();
  } while (x >= limit);
  return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(x % span));
}

}  // namespace zel
