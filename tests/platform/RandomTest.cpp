#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "platform/Random.h"

namespace zel {
namespace {

std::vector<double> Draws(Random& r) {
  std::vector<double> out;
  for (int i = 0; i < 20; ++i) {
    out.push_back(r.Real(0, 100));
    out.push_back(r.Int(-5, 5));
  }
  std::vector<int> v(10);
  std::iota(v.begin(), v.end(), 0);
  r.Shuffle(v);
  out.insert(out.end(), v.begin(), v.end());
  return out;
}

TEST(RandomTest, SameSeedRepeatsExactly) {
  Random a(2026), b(2026), c(2027);
  const auto first = Draws(a);
  EXPECT_EQ(Draws(b), first);
  EXPECT_NE(Draws(c), first);
  a.Reseed(2026);
  EXPECT_EQ(Draws(a), first);
}

TEST(RandomTest, SeededDrawsArePinned) {
  // Seeded game tests depend on these exact draws; they must not change with the
  // standard library or a refactoring. Worked out from the generator's published
  // definition, not from this code.
  Random r(1);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i) ints.push_back(r.Int(1, 6));
  std::vector<int> order{0, 1, 2, 3, 4, 5};
  r.Shuffle(order);
  EXPECT_EQ(ints, (std::vector<int>{3, 1, 1, 1, 1, 4, 3, 4}));
  EXPECT_EQ(order, (std::vector<int>{3, 1, 5, 0, 4, 2}));
}

TEST(RandomTest, RangesHoldTheirEnds) {
  Random r(7);
  std::map<int, int> seen;
  for (int i = 0; i < 5000; ++i) {
    int v = r.Int(-2, 2);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 2);
    ++seen[v];
    double x = r.Real(10, 20);
    ASSERT_GE(x, 10);
    ASSERT_LT(x, 20);
  }
  EXPECT_EQ(seen.size(), 5u) << "both ends are drawn";
  EXPECT_EQ(r.Int(5, 5), 5);
  EXPECT_EQ(r.Real(1, 1), 1);
  const double just_above_one = std::nextafter(1.0, 2.0);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(r.Real(1, just_above_one), 1.0);
  for (int i = 0; i < 100; ++i) {
    int v = r.Int(INT_MIN, INT_MAX);  // the span must not overflow
    (void)v;
  }
}

TEST(RandomTest, ShuffleIsAUniformPermutation) {
  Random r(11);
  for (std::size_t n : {0u, 1u, 2u, 50u}) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 0);
    r.Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(n);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected) << n;
  }
  // All six orders of three come up about equally often.
  std::map<std::vector<int>, int> orders;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> v{0, 1, 2};
    r.Shuffle(v);
    ++orders[v];
  }
  EXPECT_EQ(orders.size(), 6u);
  for (const auto& [order, count] : orders) {
    EXPECT_GT(count, 850);
    EXPECT_LT(count, 1150);
  }
}

}  // namespace
}  // namespace zel
