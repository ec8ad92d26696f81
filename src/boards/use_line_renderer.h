#pragma once

#include "platform/physics/physics_2d.h"
#include "platform/render/line_renderer.h"

namespace orbly {

/// One chain of the hanging box, drawn as a line through its links. The links are the object's children, each
/// a body pinned to the next; the last one, "chainlast", is pinned to the load. A rope joint on the object
/// itself takes the strain, so that the links never stretch.
class UseLineRenderer final : public Component {
 public:
  /// Lays the links out from this object to the world point `ring` of `load`, and ties them to it.
  void Connect(RigidBody2D& load, Vec3 ring);
  /// Lets go of the load, fades a step for each link and is gone.
  void DestroySelf();

  void OnStart() override;
  void OnUpdate() override;

  Sprite ropeMaterial;
  float width = 0;  ///< 0: as wide as the material is high.

 private:
  Routine FadeOut();

  Ref<LineRenderer> lineRend;
  bool released_ = false;
};

}  // namespace orbly
