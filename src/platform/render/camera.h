#pragma once

#include "platform/scene/scene_object.h"

#include <optional>
#include <vector>

namespace orbly {

/// Looks along its object's +z axis. The defaults show the design area from an object at the origin.
class Camera final : public Component {
 public:
  enum class Projection { kOrthographic, kPerspective };

  Projection projection = Projection::kOrthographic;
  /// Half the height of an orthographic view. Also scales drags under a perspective camera.
  float orthographic_size = kDesignHeight / 2;
  /// The height of a perspective view, in degrees.
  float field_of_view = 60;
  /// On a screen narrower than the design, the view grows in height so that it loses no width.
  bool keep_design_width = true;
  /// A perspective camera needs a near plane above 0.
  float near_plane = -2000;
  float far_plane = 2000;

  /// Cameras draw in rising depth, each over the one before, with a fresh depth buffer.
  int depth = 0;
  LayerMask layers = ~(MaskOf(kUiLayer) | MaskOf(kOverlayLayer));
  std::optional<Color> background;

  /// The running cameras, in rising depth.
  static const std::vector<Camera*>& All();
  /// The first camera that draws `layer`, or null.
  static Camera* For(int layer);
  /// The camera of the world: the one that draws layer 0.
  static Camera* Main() { return For(0); }
  /// Whether any camera has the object's renderer (without one: its position) in view.
  static bool AnySees(const SceneObject& object);

  Mat4 ViewMatrix() const;
  /// To GL's clip space.
  Mat4 ProjectionMatrix() const;
  Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
  /// Half the width and height of an orthographic view on the present display.
  Vec2 HalfExtent() const;

  /// x and y in pixels from the lower left corner; z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world_point) const;
  Vec3 ScreenToWorld(Vec2 screen_point, float distance = 0) const;
  Ray ScreenRay(Vec2 screen_point) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the view's size at `distance` in front of the camera.
  Vec2 HalfExtentAt(float distance) const;
};

/// Whether any of the box can lie inside the view that `view_projection` describes.
bool IsInView(const Mat4& view_projection, const Bounds& bounds);

}  // namespace orbly
