/*
 * Walks straight lines or a spline at an even speed. The constructor samples the curve and stores
 * the running length at each sample; At turns a share of that length back into a curve parameter,
 * which AtPlace evaluates.
 */
#include "platform/tween/path.h"

#include <algorithm>

namespace orbly {

Path::Path(std::vector<Vec3> points, PathShape shape, int resolution)
    : points_(std::move(points)), shape_(shape), resolution_(resolution), distances_{0} {
  Vec3 previous = points_.front();
  const int pieces = (static_cast<int>(points_.size()) - 1) * resolution_;
  for (int piece = 1; piece <= pieces; ++piece) {
    const Vec3 point = AtPlace(static_cast<float>(piece) / static_cast<float>(resolution_));
    distances_.push_back(distances_.back() + glm::distance(previous, point));
    previous = point;
  }
}

Vec3 Path::At(float fraction) const {
  const float distance = std::max(fraction, 0.f) * Length();
  // Finds the first entry beyond distance, so *end is greater than *start and the division below
  // never meets a zero-length piece. With distances 0, 2, 4 and distance 3, piece is 1.5.
  const auto end = std::upper_bound(distances_.begin(), distances_.end(), distance);
  if (end == distances_.end()) return points_.back();
  const auto start = end - 1;
  const float piece = static_cast<float>(start - distances_.begin()) + (distance - *start) / (*end - *start);
  return AtPlace(piece / static_cast<float>(resolution_));
}

Vec3 Path::AtPlace(float place) const {
  const int last = static_cast<int>(points_.size()) - 1;
  // With three points, place 2 falls into stretch 1 with t = 1, not past the end.
  const int stretch = std::min(static_cast<int>(place), last - 1);
  const float t = place - static_cast<float>(stretch);
  const Vec3 b = points_[stretch];
  const Vec3 c = points_[stretch + 1];
  if (shape_ == PathShape::kStraight) return glm::mix(b, c, t);
  // A missing neighbour at either end is mirrored from the two points there.
  const Vec3 a = stretch > 0 ? points_[stretch - 1] : 2.f * b - c;
  const Vec3 d = stretch + 1 < last ? points_[stretch + 2] : 2.f * c - b;
  return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace orbly
