/*
 * Creates a fixed row of dots once and, on each reset, spaces them along the predicted shot line,
 * with an offset taken from the clock so that repeated calls make them appear to stream.
 */
#include "play/guide_dots.h"

#include <algorithm>
#include <cmath>

#include "model/constants.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

constexpr double kSecondsPerSpacing = 0.3;
// A dot grows over this distance when it leaves the launcher, and shrinks over it before the line ends.
constexpr float kTaper = 24;

Sprite DotOf(BubbleKind shooter) {
  const bool has_own_dot = IsBetween(shooter, BubbleKind::Color1, BubbleKind::Color6);
  return Sprite(has_own_dot ? "board/dot_" + std::to_string(Code(shooter)) : "board/dot_special");
}

}  // namespace

void GuideDots::OnCreate() {
  for (int i = 0; i < linepoint_numner; ++i) {
    dots_.emplace_back(AddSprite(object(), "LineQiu", Sprite(), Vec2(0), sorting_order_));
  }
  ClearLingArrayPoint();
}

void GuideDots::ResetLineArrayPoint(std::span<const Vec2> line, BubbleKind shooter) {
  const Sprite sprite = DotOf(shooter);
  const float length = G::bubbleSpeed * (static_cast<float>(line.size()) - 1);
  // The offset grows from 0 to one spacing in 0.3 seconds and then wraps; each dot has by then
  // reached the place of the one ahead of it, so the jump is not seen.
  float distance = kSpacing * static_cast<float>(std::fmod(Time::Now() / kSecondsPerSpacing, 1));
  for (SpriteRenderer* dot : dots_) {
    const float steps = distance / G::bubbleSpeed;
    const auto step = static_cast<size_t>(steps);
    // Interpolation needs a point after `step`, so dots past the end are hidden; an empty line
    // hides them all.
    dot->SetEnabled(step + 1 < line.size());
    if (dot->IsEnabled()) {
      dot->sprite = sprite;
      dot->object().SetPosition(Vec3(glm::mix(line[step], line[step + 1], steps - step), 0));
      dot->object().SetLocalScale(std::min({1.0f, distance / kTaper, (length - distance) / kTaper}));
    }
    distance += kSpacing;
  }
  object().SetActive(true);
}

void GuideDots::ClearLingArrayPoint() {
  object().SetActive(false);
}

}  // namespace orbly
