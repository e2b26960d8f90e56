#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zel {

// The game's random generator. mt19937_64 is defined bit for bit by the standard, but the
// standard distributions and std::shuffle are not, so the mapping to ranges is done here:
// a seeded run draws the same numbers with every standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  ~Random();
  // A copy draws the same numbers from here on as the original.
  Random(const Random& other);
  Random& operator=(const Random& other);

  void Reseed(std::uint64_t seed);

  // Uniform in [lo, hi); lo when the range is empty.
  double Real(double lo, double hi);

  // Uniform in [lo, hi], both ends included; lo when hi < lo.
  int Int(int lo, int hi);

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
  // The mt19937_64 itself, kept out of this header: <random> is heavy and most files that
  // see the game context never draw a number.
  struct Engine;
  std::unique_ptr<Engine> engine_;
};

}  // namespace zel
