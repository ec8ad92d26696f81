/*
 * Casts rays at the running 3D colliders and turns the first touch into press, exit and release
 * calls on the object it hits. Colliders join one engine-wide list in OnEnable and leave it in
 * OnDisable. Raycast walks that list, takes the ray into each object's own space and has Intersect
 * find the entry; the touch handling uses the same Raycast with the main camera's ray.
 */
#include "platform/physics/physics_3d.h"

#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orbly {
namespace {

/// The running 3D colliders, and the pointer's dealings with them.
class Solids final : public System {
 public:
  static Solids& Get() { return Engine::Get().Ensure<Solids>(); }

  std::vector<Collider3D*> colliders;

  void OnUpdate() override {
    const Touch* touch = Input::Get().FirstTouch();
    if (touch && touch->phase == TouchPhase::kBegan && !touch->captured) {
      pressed_ = ObjectUnder(*touch);
      left_ = false;
      Send(&Component::OnPress);
    } else if (pressed_) {
      // Exit goes out at most once a press, and sliding back does not undo it. The null test must
      // come before those that read the touch.
      if (!left_ && (!touch || touch->phase == TouchPhase::kCanceled || ObjectUnder(*touch) != pressed_)) {
        left_ = true;
        Send(&Component::OnPointerExit);
      }
      if (touch && !touch->IsOver()) return;
      Send(&Component::OnRelease);
      pressed_ = nullptr;
    }
  }

 private:
  static SceneObject* ObjectUnder(const Touch& touch) {
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const std::optional<RayHit> hit = Raycast(camera->ScreenRay(touch.position), kEndlessRay, camera->layers);
    return hit ? &hit->object() : nullptr;
  }

  void Send(void (Component::*hook)()) {
    if (pressed_) pressed_->Notify([hook](Component& component) { (component.*hook)(); });
  }

  Ref<SceneObject> pressed_;
  bool left_ = false;
};

}  // namespace

void Collider3D::OnEnable() {
  Solids::Get().colliders.push_back(this);
}

void Collider3D::OnDisable() {
  std::erase(Solids::Get().colliders, this);
}

// Narrows the ray to the stretch that lies between both faces on every axis. With size 2 at the
// origin, a ray from z = -5 along (0, 0, 2) gets a = 2 and b = 3, so it enters after 2 lengths, at
// z = -1.
std::optional<float> BoxCollider3D::Intersect(Vec3 origin, Vec3 direction) const {
  float enter = -kEndlessRay;
  float leave = kEndlessRay;
  for (int axis = 0; axis < 3; ++axis) {
    const float to_centre = centre[axis] - origin[axis];
    const float half = size[axis] / 2;
    if (direction[axis] == 0) {
      if (std::abs(to_centre) > half) return std::nullopt;
      continue;
    }
    const float a = (to_centre - half) / direction[axis];
    const float b = (to_centre + half) / direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  // A negative entry means that the ray starts inside or past the box. A direction of all zeros
  // ends here too, as `enter` is still minus infinity.
  if (enter < 0 || enter > leave) return std::nullopt;
  return enter;
}

std::optional<float> SphereCollider3D::Intersect(Vec3 origin, Vec3 direction) const {
  const float length_squared = glm::dot(direction, direction);
  if (length_squared == 0) return std::nullopt;
  const float closest = glm::dot(centre - origin, direction) / length_squared;
  const Vec3 miss = origin + direction * closest - centre;
  const float depth_squared = radius * radius - glm::dot(miss, miss);
  if (depth_squared < 0) return std::nullopt;
  // Dividing by the squared length turns world lengths into lengths of `direction`.
  const float enter = closest - std::sqrt(depth_squared / length_squared);
  if (enter < 0) return std::nullopt;
  return enter;
}

const std::vector<Collider3D*>& RunningColliders3D() {
  return Solids::Get().colliders;
}

std::optional<RayHit> Raycast(const Ray& ray, float max_distance, LayerMask layers) {
  std::optional<RayHit> nearest;
  for (Collider3D* collider : Solids::Get().colliders) {
    const SceneObject& object = collider->object();
    if (collider->IsDestroyed() || !(layers & MaskOf(object.layer))) continue;
    const Vec3 scale = object.Scale();
    // A flattened object has no inverse matrix.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) continue;
    const Mat4 to_local = glm::inverse(object.Matrix());
    // The direction is not made unit length again, so the result still counts in lengths of the
    // world ray: at scale 2 a unit direction becomes 0.5 long, and a local gap of 3 gives 6.
    const std::optional<float> distance =
        collider->Intersect(Vec3(to_local * Vec4(ray.origin, 1)), Vec3(to_local * Vec4(ray.direction, 0)));
    if (!distance || *distance > max_distance) continue;
    // Later colliders must now be at least as near; at equal distance the last one wins.
    max_distance = *distance;
    nearest.emplace(RayHit{*collider, ray.At(*distance), *distance});
  }
  return nearest;
}

}  // namespace orbly
