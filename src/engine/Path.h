#pragma once
#include <cstddef>
#include <vector>

namespace zel {

// A smooth curve through points (centripetal-free Catmull-Rom), sampled by the fraction of
// its length, as the world map draws its dotted path.
class Path {
 public:
  struct Point {
    double x = 0, y = 0;
  };
  Path() = default;
  explicit Path(std::vector<Point> points);
  const std::vector<Point>& points() const { return points_; }
  bool empty() const { return points_.empty(); }
  double length() const { return length_; }
  // Position at fraction t (0 = first point, 1 = last) of the curve's length.
  Point At(double t) const;

 private:
  Point Segment(std::size_t i, double u) const;
  std::vector<Point> points_;
  std::vector<Point> samples_;
  std::vector<double> cumulative_;
  double length_ = 0;
};

}  // namespace zel
