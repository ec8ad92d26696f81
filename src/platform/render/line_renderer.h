#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

#include <vector>

namespace orbly {

/// Draws a band through points of the world. Width and colour run from the first point to the last.
class LineRenderer final : public FlatRenderer {
 public:
  std::vector<Vec3> points;
  float start_width = 1;
  float end_width = 1;
  Color start_color = kWhite;
  Color end_color = kWhite;
  /// The band's material; its x axis runs along the line. Without one the band is plain.
  Sprite sprite;
  /// The sprite repeats every so many units; 0 stretches it once over the whole line.
  float tile_length = 0;

  Bounds WorldBounds() const override {
    if (points.empty()) return {};
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    const float reach = glm::max(start_width, end_width);
    return {bounds.min - reach, bounds.max + reach};
  }
  Bounds LocalBounds() const override { return {}; }
};

}  // namespace orbly
