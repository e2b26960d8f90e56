/*
 * Turns a list of points into a curve that can be read at even steps of distance. The constructor
 * samples the spline between neighbouring points once and sums the chords between samples, and At
 * then only searches that table and interpolates. The length is that of the polyline through the
 * samples, so it can fall slightly short of the true curve.
 */
#include "engine/Path.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {
constexpr int kSamplesPerSegment = 24;
}

Path::Path(std::vector<Point> points) : points_(std::move(points)) {
  if (points_.empty()) return;
  samples_.push_back(points_.front());
  for (size_t i = 0; i + 1 < points_.size(); ++i)
    for (int k = 1; k <= kSamplesPerSegment; ++k)
      samples_.push_back(Segment(i, static_cast<double>(k) / kSamplesPerSegment));
  cumulative_.assign(samples_.size(), 0);
  for (size_t i = 1; i < samples_.size(); ++i)
    cumulative_[i] = cumulative_[i - 1] + std::hypot(samples_[i].x - samples_[i - 1].x,
                                                     samples_[i].y - samples_[i - 1].y);
  length_ = cumulative_.back();
}

Path::Point Path::Segment(size_t i, double u) const {
  const Point& p1 = points_[i];
  const Point& p2 = points_[i + 1];
  // Past either end there is no neighbour to steer by, so the end point is used twice; the curve
  // still passes exactly through the first and last points.
  const Point& p0 = i > 0 ? points_[i - 1] : p1;
  const Point& p3 = i + 2 < points_.size() ? points_[i + 2] : p2;
  double u2 = u * u, u3 = u2 * u;
  auto f = [&](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 +
                  (-a + 3 * b - 3 * c + d) * u3);
  };
  return Point{f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

Path::Point Path::At(double t) const {
  if (samples_.empty()) return {};
  if (samples_.size() == 1 || length_ <= 0) return samples_.front();
  double target = std::clamp(t, 0.0, 1.0) * length_;
  auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), target);
  // At t = 0 the search finds entry 0, which has no sample before it; raising the index to 1 picks
  // the first piece with u = 0, the start point.
  size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - cumulative_.begin()));
  if (i >= samples_.size()) return samples_.back();
  double seg = cumulative_[i] - cumulative_[i - 1];
  double u = seg > 0 ? (target - cumulative_[i - 1]) / seg : 0;
  return Point{samples_[i - 1].x + (samples_[i].x - samples_[i - 1].x) * u,
               samples_[i - 1].y + (samples_[i].y - samples_[i - 1].y) * u};
}

}  // namespace zel
