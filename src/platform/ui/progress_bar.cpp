/*
 * Keeps the wanted share apart from the drawn one, which closes the gap at 1.5 full lengths a
 * second.
 */
#include "platform/ui/progress_bar.h"

#include <algorithm>

#include "platform/scene/time.h"

namespace orbly {

void ProgressBar::SetValue(float value) {
  value_ = std::clamp(value, 0.f, 1.f);
}

void ProgressBar::OnEnable() {
  Draw(value_);
}

void ProgressBar::OnUpdate() {
  constexpr float kLengthsPerSecond = 1.5f;
  if (drawn_ != value_) Draw(MoveTowards(drawn_, value_, kLengthsPerSecond * Time::Delta()));
}

void ProgressBar::Draw(float share) {
  drawn_ = share;
  const float length = full_size_.x * share;
  // Shorter than its two round ends, the fill shrinks as a whole.
  const float scale = std::min(1.f, length / full_size_.y);
  fill_->SetEnabled(share > 0);
  // With a full size of 200 by 20 and a share of 0.05, length is 10 and scale 0.5: a 20 by 20
  // sprite drawn 10 wide, centred at -95.
  fill_->size = Vec2(std::max(length, full_size_.y), full_size_.y);
  fill_->object().SetLocalScale(scale);
  fill_->object().SetLocalPosition({(length - full_size_.x) / 2, 0, 0});
}

}  // namespace orbly
