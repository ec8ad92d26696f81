#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace orbly {

/// Keeps its object on an edge or corner of the screen's safe area, whatever the screen's shape.
class ScreenAnchor final : public Component {
 public:
  /// Each axis of `edge` runs from -1 (left, bottom) through 0 (the middle) to 1 (right, top).
  explicit ScreenAnchor(Vec2 edge) : edge_(edge) {}

  void OnStart() override { Place(); }
  void OnUpdate() override;

 private:
  void Place();

  Vec2 edge_;
  Vec2 placed_for_{0};
};

}  // namespace orbly
