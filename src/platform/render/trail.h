#pragma once

#include "platform/render/line_renderer.h"

#include <optional>

namespace orbly {

/// Lays the LineRenderer of its object along where the object was in the last fixed steps, newest first.
class Trail final : public Component {
 public:
  std::size_t steps = 7;

  void OnStart() override { line_ = object().Get<LineRenderer>(); }

  void OnFixedStep() override {
    // One step behind, so that the line never runs ahead of an object that is drawn interpolated.
    const std::optional<Vec3> head = std::exchange(latest_, object().Position());
    if (!line_ || !head) return;
    std::vector<Vec3>& points = line_->points;
    if (!points.empty() && points.front() == *head) return;
    points.insert(points.begin(), *head);
    if (points.size() > steps) points.pop_back();
  }

 private:
  Ref<LineRenderer> line_;
  std::optional<Vec3> latest_;
};

}  // namespace orbly
