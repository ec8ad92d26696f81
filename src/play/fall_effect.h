#pragma once

#include "platform/physics/physics_2d.h"

namespace orbly {

/// Makes its bubble fall: off its board, with a sideways kick, and out of play once it is well below the
/// screen.
class FallEffect final : public Component {
 public:
  /// Sets the radius with which the bubble meets pots and lasers.
  void SetCollidRange(float radiusTemp);

  void OnStart() override;
  void OnUpdate() override;

 private:
  CircleCollider2D& SolidCircle();
  void Launch();

  Ref<RigidBody2D> rigid;
  Ref<CircleCollider2D> circle;
};

}  // namespace orbly
