#pragma once

#include "platform/scene/scene_object.h"

namespace orbly {

/// Something that is drawn while it runs. Things are drawn in rising sorting order; within one order from far
/// to near, and at equal distance in the order of the scene's tree.
class Renderer : public Component {
 public:
  int sorting_order = 0;
  /// Multiplies what is drawn.
  Color color = kWhite;

  /// A box in the object's own space that holds all that is drawn.
  virtual Bounds LocalBounds() const = 0;
  virtual Bounds WorldBounds() const { return LocalBounds().Transformed(object().Matrix()); }
};

/// How a flat thing (a sprite, a text, a line, particles) stands in the scene.
class FlatRenderer : public Renderer {
 public:
  /// Adds its light to what is behind it instead of covering it.
  bool additive = false;
  /// In a 3D scene: hidden by the meshes in front of it.
  bool depth_tested = false;
  /// In a 3D scene: turns to face the camera.
  bool billboard = false;
};

/// Nothing below this object is drawn, or touched, outside the area.
class ClipArea final : public Component {
 public:
  explicit ClipArea(Vec2 area_size) : size(area_size) {}

  Vec2 size;  ///< Centred on the object.
};

}  // namespace orbly
