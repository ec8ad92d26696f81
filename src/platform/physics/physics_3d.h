#pragma once

#include "platform/scene/scene_object.h"

#include <limits>
#include <optional>
#include <vector>

namespace orbly {

/// A solid that rays can hit. Its object also hears OnPress, OnPointerExit and OnRelease when the main
/// camera's ray through a touch that no widget took hits it first.
class Collider3D : public Component {
 public:
  /// Where a ray in the object's own space enters the solid, in lengths of `direction`, which need not be 1.
  /// A ray that starts inside does not hit.
  virtual std::optional<float> Intersect(Vec3 origin, Vec3 direction) const = 0;

  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider3D final : public Collider3D {
 public:
  explicit BoxCollider3D(Vec3 box_size, Vec3 box_centre = Vec3(0)) : size(box_size), centre(box_centre) {}

  Vec3 size;
  Vec3 centre;

  std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;
};

class SphereCollider3D final : public Collider3D {
 public:
  explicit SphereCollider3D(float sphere_radius, Vec3 sphere_centre = Vec3(0))
      : radius(sphere_radius), centre(sphere_centre) {}

  float radius;
  Vec3 centre;

  std::optional<float> Intersect(Vec3 origin, Vec3 direction) const override;
};

struct RayHit {
  Collider3D& collider;
  Vec3 point;
  float distance;

  SceneObject& object() const { return collider.object(); }
};

inline constexpr float kEndlessRay = std::numeric_limits<float>::infinity();

/// The running 3D colliders, in the order they began to run.
const std::vector<Collider3D*>& RunningColliders3D();

/// The nearest running 3D collider along a ray.
std::optional<RayHit> Raycast(const Ray& ray, float max_distance = kEndlessRay,
                              LayerMask layers = kAllLayers);

}  // namespace orbly
