#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace orbly {

class BubbleManager;

/// Turns the player's finger into an angle, a guide line and, when it lets go, the cat's throw.
class Aim : public Component {
 public:
  explicit Aim(BubbleManager& level) : level_(level) {}

  /// Degrees from the +x axis.
  float shootingAngle() const { return angle_; }
  Vec2 Direction() const;
  /// Where a shot fired now would be after each flight step, from the launch point on. The line ends at the
  /// top row, at the first bubble, or a few steps after it first meets a wall.
  std::vector<Vec2> TraceGuideLine() const;

  /// Reads this frame's touch.
  void UpdateTouch();
  void HideGuide();

  void OnCreate() override;

 private:
  void HandleTouchMoved(Vec2 finger);
  void HandleTouchEnded();
  bool PassesFingerHint();
  void TurnLauncher();

  BubbleManager& level_;
  float angle_ = 90;
};

}  // namespace orbly
