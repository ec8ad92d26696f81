/*
 * Follows the finger in the view's own space, which stays put while the content moves, and keeps
 * an averaged speed that OnUpdate spends as a glide after release. Both paths move the content
 * through ScrollTo, so the limits hold for each.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/time.h"

namespace orbly {
namespace {

constexpr float kDragDistance = 10;
constexpr float kGlidingSpeed = 60;
constexpr float kRestingSpeed = 4;
/// A glide slows by a factor of e in this many seconds.
constexpr float kGlideTime = 0.35f;
/// The finger's speed is averaged over about this many seconds.
constexpr float kSpeedMemory = 0.05f;

}  // namespace

void ScrollView::ScrollTo(float y) {
  Vec3 position = content->LocalPosition();
  // Limits in the wrong order would break std::clamp; content shorter than the view then stays at
  // min_y.
  position.y = std::clamp(y, min_y, std::max(min_y, max_y));
  content->SetLocalPosition(position);
  // Reaching a limit ends the glide.
  if (position.y != y) StopMovement();
}

bool ScrollView::IsGliding() const {
  return !held_ && std::abs(velocity_) > kGlidingSpeed;
}

bool ScrollView::IsDrag(Vec2 from, Vec2 to) const {
  return std::abs(ToLocal(to).y - ToLocal(from).y) > kDragDistance;
}

void ScrollView::OnTouchBegan(Vec2 screen_point) {
  held_ = true;
  finger_y_ = ToLocal(screen_point).y;
  StopMovement();
}

void ScrollView::OnTouchHeld(Vec2 screen_point) {
  const float step = ToLocal(screen_point).y - finger_y_;
  finger_y_ += step;
  if (const float seconds = Time::Delta(); seconds > 0) {
    // After 0.05 seconds the old speed weighs 0.37. A finger resting before release sends steps of
    // 0, so the glide fades.
    velocity_ = std::lerp(step / seconds, velocity_, std::exp(-seconds / kSpeedMemory));
  }
  ScrollTo(content->LocalPosition().y + step);
}

void ScrollView::OnTouchEnded(bool /*inside*/) {
  held_ = false;
}

void ScrollView::OnUpdate() {
  if (held_ || std::abs(velocity_) < kRestingSpeed) return;
  ScrollTo(content->LocalPosition().y + velocity_ * Time::Delta());
  velocity_ *= std::exp(-Time::Delta() / kGlideTime);
}

}  // namespace orbly
