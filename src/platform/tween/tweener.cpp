#include "platform/tween/tweener.h"

#include <algorithm>
#include <cmath>

namespace orbly {

Tween Tweener::Start(const SceneObject& target, float seconds, std::function<TweenState::Apply()> begin) {
  TweenState& tween = *tweens_.emplace_back(std::make_unique<TweenState>(target));
  tween.duration = seconds;
  tween.elapsed = leftover_;
  tween.begin = std::move(begin);
  return Tween(tween);
}

void Tweener::KillAllOf(const SceneObject& target) {
  for (const auto& tween : tweens_) {
    if (tween->target == &target) tween->over = true;
  }
}

void Tweener::Advance(float seconds) {
  // Tweens started by a completion call take their first step in the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    tween.elapsed += seconds;
    if (!tween.IsLive()) {
      tween.over = true;
    } else if (tween.elapsed >= tween.delay) {
      Step(tween);
    }
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->over; });
}

void Tweener::Step(TweenState& tween) {
  // Frame lengths are floats, so their sum can fall a hair short of a duration that they add up to.
  constexpr double kSlack = 1e-5;
  if (!tween.apply) tween.apply = tween.begin();

  const double played = tween.elapsed - tween.delay;
  const double total = static_cast<double>(tween.duration) * tween.loops;
  const bool done = tween.duration <= 0 || (tween.loops != Tween::kForever && played + kSlack >= total);
  const double round = done ? tween.loops - 1 : std::floor(played / tween.duration);
  const auto progress = static_cast<float>(done ? 1 : played / tween.duration - round);
  const bool backwards = tween.loop_style == LoopStyle::kYoyo && std::fmod(round, 2) != 0;
  tween.apply(Eased(tween.ease, backwards ? 1 - progress : progress));
  if (!done) return;

  tween.over = true;
  leftover_ = std::max(0.0, played - total);
  if (tween.on_complete) tween.on_complete();
  leftover_ = 0;
}

}  // namespace orbly
