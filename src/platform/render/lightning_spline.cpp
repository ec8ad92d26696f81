/*
 * Redraws a jagged line through the path's objects at short intervals and hands it to the line
 * renderers of the child objects. Stops gathers the positions, Zigzag adds random kinks, and
 * OnUpdate cuts the result to the share reached so far.
 */
#include "platform/render/lightning_spline.h"

#include "platform/render/line_renderer.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

constexpr float kShapeSeconds = 0.06f;
constexpr float kKinkSpacing = 20;
constexpr float kKinkReach = 9;

}  // namespace

void LightningSpline::OnEnable() {
  age_ = next_shape_at_ = 0;
}

void LightningSpline::OnUpdate() {
  age_ += Time::Delta();
  if (age_ < next_shape_at_) return;
  next_shape_at_ = age_ + kShapeSeconds;

  std::vector<Vec3> bolt = Zigzag(Stops());
  // Measured at the time of the next shape: a first update at 0.02 s gives 0.08 / 0.25 = 0.32, so
  // 4 of 10 points show.
  const float share = std::min(1.f, next_shape_at_ / strike_time);
  bolt.resize(static_cast<std::size_t>(std::ceil(share * static_cast<float>(bolt.size()))));
  for (SceneObject* child : object().children()) {
    if (auto* line = child->Get<LineRenderer>()) line->points = bolt;
  }
}

std::vector<Vec3> LightningSpline::Stops() const {
  std::vector<Vec3> stops;
  for (const Ref<SceneObject>& stop : path) {
    if (stop && std::ranges::find(stops, stop->Position()) == stops.end()) stops.push_back(stop->Position());
  }
  return stops;
}

// Stops stay exact and only the points between them are displaced. A leg of 100 units has 5 pieces
// and so 4 kinks; one under 40 stays straight. The first stop has a leg of length zero and adds
// just itself.
std::vector<Vec3> LightningSpline::Zigzag(const std::vector<Vec3>& stops) {
  std::vector<Vec3> points;
  for (const Vec3& stop : stops) {
    const Vec3 from = points.empty() ? stop : points.back();
    const Vec3 leg = stop - from;
    const Vec3 across = Normalized(Vec3(-leg.y, leg.x, 0));
    const int pieces = static_cast<int>(glm::length(leg) / kKinkSpacing);
    for (int i = 1; i < pieces; ++i) {
      const float along = static_cast<float>(i) / static_cast<float>(pieces);
      points.push_back(from + leg * along + across * jitter_.Uniform(-kKinkReach, kKinkReach));
    }
    points.push_back(stop);
  }
  return points;
}

}  // namespace orbly
