#pragma once

#include "platform/physics/rigid_body_2d.h"

namespace orbly {

/// Ties the rigid body of its object to another, from the first step in which both run and until either the
/// joint or a body goes. Joined bodies do not collide with each other. Anchors are read when the tie is made.
class Joint2D : public Component {
 public:
  Ref<RigidBody2D> connected_body;
  /// In this object's space.
  Vec2 anchor{0};

  void OnEnable() override;
  void OnDisable() override;
};

/// A pin through both bodies, where `anchor` is when the tie is made.
class HingeJoint2D final : public Joint2D {};

/// A slack rope: the two anchors get no further apart than `max_length`.
class DistanceJoint2D final : public Joint2D {
 public:
  /// In the space of the connected body's object.
  Vec2 connected_anchor{0};
  float max_length = 1;
};

}  // namespace orbly
