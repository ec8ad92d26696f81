/*
 * Links the 2D components to the one Simulation2D: bodies, colliders and joints add themselves
 * when enabled and remove themselves when disabled, and queries are passed straight on. Colliders
 * also describe their shapes as outlines here.
 */
#include "platform/physics/physics_2d.h"

#include "platform/physics/simulation_2d.h"

namespace orbly {

void Physics2D::SetLayersMeet(int layer_a, int layer_b, bool meet) {
  Simulation2D::Get().SetLayersMeet(layer_a, layer_b, meet);
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  return Simulation2D::Get().OverlapCircle(centre, radius, layers);
}

void RigidBody2D::OnEnable() {
  Simulation2D::Get().Add(*this);
}

void RigidBody2D::OnDisable() {
  Simulation2D::Get().Remove(*this);
}

RigidBody2D* Collider2D::body() const {
  // Looked up afresh on each call, so the answer follows changes of parent.
  return object().GetInParents<RigidBody2D>();
}

SceneObject& Collider2D::owner() const {
  const RigidBody2D* rigid_body = body();
  return rigid_body ? rigid_body->object() : object();
}

void Collider2D::OnEnable() {
  Simulation2D::Get().Add(*this);
}

void Collider2D::OnDisable() {
  Simulation2D::Get().Remove(*this);
}

void CircleCollider2D::Describe(Outline& outline) const {
  // One point marks the outline as a circle; it sits at zero because outlines are relative to
  // `offset`.
  outline.points = {Vec2(0)};
  outline.radius = radius;
}

void BoxCollider2D::Describe(Outline& outline) const {
  const Vec2 half = size / 2.f;
  // Corners run in order round the box: size 4 by 2 gives (-2, -1), (2, -1), (2, 1), (-2, 1).
  outline.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
  outline.radius = 0;
}

void PolygonCollider2D::Describe(Outline& outline) const {
  outline.points = points;
  outline.radius = 0;
}

void Joint2D::OnEnable() {
  Simulation2D::Get().Add(*this);
}

void Joint2D::OnDisable() {
  Simulation2D::Get().Remove(*this);
}

}  // namespace orbly
