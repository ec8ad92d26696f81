/*
 * Moves an upright cylinder by taking the whole step first and then correcting it against each
 * running box in turn. A box is skipped by layer, by height or by distance; otherwise it lifts the
 * feet onto its top or pushes them out sideways. Later boxes see the position that earlier ones
 * left, so their order can matter. The object is placed once, at the end.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/physics_3d.h"

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

// An object counts as within itself, which keeps the controller from colliding with boxes on its
// own object or on its children.
bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* step = &object; step; step = step->parent()) {
    if (step == &ancestor) return true;
  }
  return false;
}

}  // namespace

void CharacterController::Move(Vec3 motion) {
  const Vec3 start = object().Position();
  Vec3 feet = start + motion;
  grounded_ = false;
  for (Collider3D* collider : RunningColliders3D()) {
    const auto* box = dynamic_cast<const BoxCollider3D*>(collider);
    const SceneObject& solid = collider->object();
    if (!box || !(solids & MaskOf(solid.layer)) || IsWithin(solid, object())) continue;
    const Vec3 scale = solid.Scale();
    // A flat box has no usable local space, and the divisions by scale below would fail.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) continue;

    // In the box's own space, where it is an upright box from `low` to `high`.
    const Vec3 local = solid.ToLocal(feet);
    const Vec3 low = box->centre - box->size / 2.f;
    const Vec3 high = box->centre + box->size / 2.f;
    const float top = solid.ToWorld({0, high.y, 0}).y;
    const float bottom = solid.ToWorld({0, low.y, 0}).y;
    // Covers the heights at both ends of the move, so a fast fall cannot skip a thin box.
    const float lowest = std::min(start.y, feet.y), highest = std::max(start.y, feet.y);
    if (highest + height <= bottom || lowest > top) continue;
    const Vec2 nearest{std::clamp(local.x, low.x, high.x), std::clamp(local.z, low.z, high.z)};
    // Scaled back to world units to compare with `radius`: 0.1 outside in a box scaled by 2 is a
    // gap of 0.2.
    const Vec2 outward = (Vec2(local.x, local.z) - nearest) * Vec2(std::abs(scale.x), std::abs(scale.z));
    const float gap = glm::length(outward);
    if (gap >= radius) continue;

    // Low enough to stand on, also when a fall has carried the feet through it within this move.
    if (highest >= top - step_offset) {
      feet.y = top;
      grounded_ = true;
      continue;
    }
    Vec2 pushed;
    if (gap > 0) {
      // Sets the centre `radius` from the nearest point, in local units: 0.3 at scale 2 is 0.15.
      pushed = nearest + outward / gap * radius / Vec2(std::abs(scale.x), std::abs(scale.z));
    } else {
      // Inside the ground plan: out through the nearest side.
      const float to_sides[] = {local.x - low.x, high.x - local.x, local.z - low.z, high.z - local.z};
      const auto side = std::ranges::min_element(to_sides) - std::begin(to_sides);
      pushed = {local.x, local.z};
      const float margin_x = radius / std::abs(scale.x), margin_z = radius / std::abs(scale.z);
      if (side == 0) pushed.x = low.x - margin_x;
      if (side == 1) pushed.x = high.x + margin_x;
      if (side == 2) pushed.y = low.z - margin_z;
      if (side == 3) pushed.y = high.z + margin_z;
    }
    const Vec3 moved = solid.ToWorld({pushed.x, local.y, pushed.y});
    feet.x = moved.x;
    feet.z = moved.z;
  }
  sideways_step_ = glm::length(Vec2(feet.x - start.x, feet.z - start.z));
  object().SetPosition(feet);
}

}  // namespace orbly
