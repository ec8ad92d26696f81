#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace orbly {

/// An upright box in normalised device coordinates, where the view spans -1..1 both ways. It starts empty.
struct ScreenBox {
  static ScreenBox WholeView() { return {glm::vec2(-1), glm::vec2(1)}; }

  /// Grows to hold a point in clip space. A point behind the eye could reach anywhere.
  void Include(const glm::vec4& point) {
    if (point.w <= 0) return Include(WholeView());
    const glm::vec2 at = glm::vec2(point) / point.w;
    Include(ScreenBox{at, at});
  }
  void Include(const ScreenBox& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
  }

  ScreenBox Intersection(const ScreenBox& other) const {
    return {glm::max(low, other.low), glm::min(high, other.high)};
  }
  bool Overlaps(const ScreenBox& other) const { return !Intersection(other).empty(); }
  bool empty() const { return !(low.x < high.x && low.y < high.y); }

  bool operator==(const ScreenBox&) const = default;

  glm::vec2 low{std::numeric_limits<float>::max()};
  glm::vec2 high{std::numeric_limits<float>::lowest()};
};

}  // namespace orbly
