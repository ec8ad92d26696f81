#pragma once

#include "platform/scene/scene_object.h"

namespace orbly {

/// Moves its object as an upright cylinder standing on its origin, which slides along the running box
/// colliders and stands on them. Boxes are expected to be turned about the vertical only.
class CharacterController final : public Component {
 public:
  float radius = 0.3f;
  float height = 1;
  /// A box whose top is at most this far above the feet is stepped onto rather than walked round.
  float step_offset = 0.15f;
  /// The layers of the boxes that it meets.
  LayerMask solids = kAllLayers;

  /// Moves by `motion`, held up and turned aside by what is in the way.
  void Move(Vec3 motion);
  /// The last move ended standing on something.
  bool isGrounded() const { return grounded_; }
  /// How far the last move went sideways, after what was in the way had its say.
  float LastSidewaysStep() const { return sideways_step_; }

 private:
  bool grounded_ = false;
  float sideways_step_ = 0;
};

}  // namespace orbly
