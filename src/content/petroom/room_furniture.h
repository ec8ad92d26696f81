#pragma once

#include <vector>

#include "platform/nav/nav_mesh.h"
#include "platform/scene/scene_object.h"

// The pet room, in its own units: x to the right, y up, z away from the viewer, the floor at y = 0. A cat is
// about 1.3 tall.

namespace orbly {

inline constexpr int kRoomFloorLayer = 20;
/// The walls' colliders, which only bodies meet: neither the camera nor the drag ray sees them.
inline constexpr int kRoomWallLayer = 21;
inline constexpr float kRoomOutline = 0.03f;

/// The floor between the walls, in x and z.
inline constexpr Vec2 kRoomFloorMin{-5.6f, -3.2f};
inline constexpr Vec2 kRoomFloorMax{4.6f, 3.9f};

/// Adds the floor, the walls and the furniture below `parent`: the floor and every piece that stands on it on
/// layer 20 with a box collider, the pieces tagged as obstacles, and walls round it all on layer 21. Returns
/// the pieces' ground plans.
std::vector<NavObstacle> BuildRoom(SceneObject& parent);

}  // namespace orbly
