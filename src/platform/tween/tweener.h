#pragma once

#include "platform/tween/tween.h"

#include <memory>
#include <optional>
#include <vector>

namespace orbly {

struct TweenState : Tracked {
  /// Sets the target to an eased progress.
  using Apply = std::function<void(float)>;

  explicit TweenState(const SceneObject& object) : target(&object), target_life(object) {}

  bool IsLive() const { return !over && target_life.Holds() && (!owner || owner->Holds()); }

  const SceneObject* target;
  Lifeline target_life;
  std::optional<Lifeline> owner;
  std::function<Apply()> begin;  ///< Reads the starting value.
  Apply apply;
  std::function<void()> on_complete;
  float duration = 0;
  float delay = 0;
  double elapsed = 0;
  int loops = 1;
  LoopStyle loop_style = LoopStyle::kRestart;
  Ease ease = Ease::kOutQuad;
  bool over = false;
};

/// Steps the tweens, oldest first. The engine's side of tween.h.
class Tweener {
 public:
  static Tweener& Get();

  Tween Start(const SceneObject& target, float seconds, std::function<TweenState::Apply()> begin);
  void KillAllOf(const SceneObject& target);
  void Advance(float seconds);

 private:
  void Step(TweenState& tween);

  std::vector<std::unique_ptr<TweenState>> tweens_;
  double leftover_ = 0;  ///< During a completion call: how long ago the tween really ended.
};

}  // namespace orbly
