#pragma once

#include "platform/scene/scene_object.h"

namespace orbly {

/// Puts an object, with the colliders at and below it, under the 2D physics. A dynamic body writes its place
/// back to the object after each step; moving the object, or its parent, carries the body along. The fields
/// may be changed at any time. Lengths are world units.
class RigidBody2D final : public Component {
 public:
  /// A kinematic body goes only where its object is put.
  bool kinematic = false;
  /// Times 9.81 units a second squared.
  float gravity_scale = 1;
  /// 0 is as light as a body can be.
  float mass = 1;
  bool freeze_rotation = false;
  /// Does not pass through thin things, however fast it is.
  bool continuous = false;
  float linear_damping = 0;
  float angular_damping = 0.05f;

  Vec2 velocity{0};
  /// Degrees a second, anticlockwise.
  float angular_velocity = 0;

  /// Pushes for the length of the next step.
  void AddForce(Vec2 force) { force_ += force; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Simulation2D;
  Vec2 force_{0};
};

}  // namespace orbly
