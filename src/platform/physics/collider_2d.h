#pragma once

#include "platform/scene/scene_object.h"

#include <utility>
#include <vector>

namespace orbly {

class RigidBody2D;

/// A shape in its object's space, which it follows in position, rotation and scale. It belongs to the nearest
/// rigid body at or above its object; without one it is immovable. Two colliders meet only when their layers
/// do and at least one belongs to a dynamic body. The fields may be changed at any time.
class Collider2D : public Component {
 public:
  Vec2 offset{0};
  /// Stops nothing, and reports overlaps through OnTriggerEnter.
  bool is_trigger = false;
  float friction = 0.4f;
  float bounciness = 0;

  /// Null for an immovable collider.
  RigidBody2D* body() const;
  /// The object of its body, or else its own.
  SceneObject& owner() const;

  /// A circle when there is one point, else a convex polygon; relative to `offset`.
  struct Outline {
    std::vector<Vec2> points;
    float radius = 0;
    bool operator==(const Outline&) const = default;
  };
  virtual void Describe(Outline& outline) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class CircleCollider2D final : public Collider2D {
 public:
  /// The default fits a sprite 40 units across.
  explicit CircleCollider2D(float circle_radius = 20) : radius(circle_radius) {}

  float radius;

  void Describe(Outline& outline) const override;
};

class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 box_size = Vec2(1)) : size(box_size) {}

  Vec2 size;

  void Describe(Outline& outline) const override;
};

/// Convex, of three to eight points. Build a hollow shape from several.
class PolygonCollider2D final : public Collider2D {
 public:
  explicit PolygonCollider2D(std::vector<Vec2> corners) : points(std::move(corners)) {}

  std::vector<Vec2> points;

  void Describe(Outline& outline) const override;
};

/// Two solid colliders touching, as one of them sees it. It is sent to the collider's object and to its
/// body's.
struct Contact {
  Collider2D& own;
  Collider2D& other;
  Vec2 point;
  Vec2 normal;  ///< Of unit length, from `own` towards `other`.
};

}  // namespace orbly
