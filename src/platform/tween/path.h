#pragma once

#include "platform/base/math.h"

#include <vector>

namespace orbly {

enum class PathShape { kCatmullRom, kStraight };

/// A way through at least one point, walked at an even speed.
class Path {
 public:
  /// `resolution`: the pieces that each stretch between two points is measured in.
  explicit Path(std::vector<Vec3> points, PathShape shape = PathShape::kCatmullRom, int resolution = 10);

  float Length() const { return distances_.back(); }
  /// The point `fraction` (0 to 1) of the length along.
  Vec3 At(float fraction) const;

 private:
  /// The point at `place`, which counts the given points: 1.5 lies between the second and the third.
  Vec3 AtPlace(float place) const;

  std::vector<Vec3> points_;
  PathShape shape_;
  int resolution_;
  std::vector<float> distances_;
};

}  // namespace orbly
