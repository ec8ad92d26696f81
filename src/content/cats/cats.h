#pragma once

#include "content/cats/cat_looks.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"

namespace orbly {

class Resources;

/// The templates "Animals/Cat_0" to "Animals/Cat_45", for the launcher: cats that begin with "Run" set and,
/// whenever they are not running, turn to face the viewer.
void RegisterCats(Resources& resources);

struct CatBody {
  /// Bools "Walk", "Trot", "Run" and "Eat"; every other motion of cat_motions.cpp is a trigger that may come
  /// at any time, plays once and leads back to sitting, the state tagged "Idle".
  Animator& animator;
  /// Its second material is the face: see `CatFace`.
  MeshRenderer& renderer;
};

/// Makes `body` cat `index` (0 to 45), with its animations, its blink, its voice and a shadow. The cat is
/// about 1 tall, stands on the object's origin and faces +z; turn it by 180 degrees to face a camera.
CatBody AddCatBody(SceneObject& body, int index);

Sprite CatFace(int index, CatMood mood);
/// The cat sitting, 96 across, on no background.
Sprite CatPortrait(int index);

/// A ball round a part of a sitting cat, in the body's own space.
struct CatSpot {
  Vec3 centre;
  float radius;
};
inline constexpr CatSpot kCatHeadSpot{{0, 0.62f, 0.04f}, 0.29f};
inline constexpr CatSpot kCatLeftEarSpot{{-0.25f, 0.91f, 0.06f}, 0.16f};
inline constexpr CatSpot kCatRightEarSpot{{0.25f, 0.91f, 0.06f}, 0.16f};
inline constexpr CatSpot kCatLeftPawSpot{{-0.15f, 0.16f, 0.12f}, 0.18f};
inline constexpr CatSpot kCatRightPawSpot{{0.15f, 0.16f, 0.12f}, 0.18f};

}  // namespace orbly
