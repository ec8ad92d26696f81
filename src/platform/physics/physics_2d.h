#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/physics/joints_2d.h"
#include "platform/physics/rigid_body_2d.h"

#include <vector>

namespace orbly {

/// The settings and queries of the 2D physics.
class Physics2D {
 public:
  /// All layers meet until told otherwise. The setting lasts as long as the engine.
  static void SetLayersMeet(int layer_a, int layer_b, bool meet);

  /// The colliders, triggers included, that overlap a circle, in the order in which they came to run.
  static std::vector<Collider2D*> OverlapCircle(Vec2 centre, float radius, LayerMask layers = kAllLayers);
};

}  // namespace orbly
