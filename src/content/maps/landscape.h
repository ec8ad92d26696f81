#pragma once

#include <vector>

#include "model/chapters.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

// The land under a chapter's level buttons. All is in the landscape's own space: x to the right, y up, z the
// way ahead. The view never turns; it stands at one level's point at a time and shows, from that point:
//
//     screen       z behind .. ahead    half width behind, at the point, ahead
//     480 x 800       -10 .. 31              4.8   6.0   10
//     9 : 21          -14 .. 53              4.3   6.0   14
//     3 : 4           -10 .. 31              5.9   7.6   13
//
// One unit at the point is 40 design units wide.

namespace orbly {

/// Where the camera is, from the point that the view stands at, and its lens, in degrees.
inline const Vec3 kMapCameraOffset{0, 24.13f, -28.821f};
inline constexpr float kMapCameraPitch = 37;
inline constexpr float kMapFieldOfView = 30;

/// How far each level lies ahead of the one before.
inline constexpr float kLevelSpacing = 4;
/// Half the path's width.
inline constexpr float kPathHalfWidth = 0.95f;
/// The room around a level's point that its button, its stars and the avatar need: level, and free of props.
inline constexpr float kLevelClearing = 2.4f;

struct LandscapeLook {
  const char* name;
  Color sky;  ///< Shows where nothing is drawn.
  Fog fog;    ///< Also given to the buttons.
  float far_plane;
  bool night;
};

const LandscapeLook& LookOf(const Chapter& chapter);

/// Where the middle of the path runs at `z`, the same on every chapter.
float PathX(float z);

/// One point for each level, in order, on the surface. The first has z = 0.
std::vector<Vec3> RouteOf(const Chapter& chapter);

/// The height of the surface that one walks on (ground, path or bridge) at (x, z).
float GroundHeight(const Chapter& chapter, Vec2 place);

/// A thing that stands on the land, as the points of its upright parts and the box round them.
struct PropShape {
  Bounds box;
  std::vector<Vec3> points;
};

/// Each thing that stands on the land: trees, houses, rocks, boats. The path with its bridges and arches, the
/// water and the patches of colour are not among them.
std::vector<PropShape> PropsOf(const Chapter& chapter);

/// Where the chapter's landmarks stand, one about every ten levels: windmills, lighthouses, cabins and such.
std::vector<Vec3> LandmarksOf(const Chapter& chapter);

/// Adds the ground, the path and the scenery below `parent`. They may draw 12,000 triangles in any one view.
void BuildLandscape(const Chapter& chapter, SceneObject& parent);

}  // namespace orbly
