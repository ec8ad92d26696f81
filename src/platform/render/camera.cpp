/*
 * Keeps the running cameras in drawing order and converts between world, clip space and screen.
 * HalfExtentAt gives the size of the view at a distance, and the projection matrix, WorldToScreen
 * and ScreenToWorld all build on it, so that drawing and picking agree. ScreenRay and AnySees
 * combine these for touches and visibility.
 */
#include "platform/render/camera.h"

#include "platform/engine.h"
#include "platform/render/display.h"
#include "platform/render/renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

struct RunningCameras {
  std::vector<Camera*> list;
};

std::vector<Camera*>& Cameras() {
  return Engine::Get().Ensure<RunningCameras>().list;
}

}  // namespace

// `depth` is a plain field that may change at any time, so the order is checked on each call.
// Equal depths keep their order. The result is the live list: enabling or disabling a camera while
// walking it breaks the walk.
const std::vector<Camera*>& Camera::All() {
  std::vector<Camera*>& cameras = Cameras();
  const auto by_depth = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
  if (!std::is_sorted(cameras.begin(), cameras.end(), by_depth)) {
    std::stable_sort(cameras.begin(), cameras.end(), by_depth);
  }
  return cameras;
}

Camera* Camera::For(int layer) {
  for (Camera* camera : All()) {
    if (camera->layers & MaskOf(layer)) return camera;
  }
  return nullptr;
}

bool Camera::AnySees(const SceneObject& object) {
  const Renderer* renderer = object.Get<Renderer>();
  // Without a renderer the box has no size and is tested as a point.
  const Bounds bounds = renderer ? renderer->WorldBounds() : Bounds{object.Position(), object.Position()};
  const std::vector<Camera*>& cameras = All();
  return std::any_of(cameras.begin(), cameras.end(), [&](const Camera* camera) {
    return (camera->layers & MaskOf(object.layer)) && IsInView(camera->ViewProjection(), bounds);
  });
}

Mat4 Camera::ViewMatrix() const {
  // The translation acts first, then the inverse rotation, which for a unit quaternion is its
  // conjugate. The object's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(object().Rotation())), -object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  // A frustum is given by its size at the near plane; an orthographic view ignores the distance.
  const Vec2 half = HalfExtentAt(near_plane);
  return projection == Projection::kOrthographic
             ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane)
             : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
}

Vec2 Camera::HalfExtent() const {
  return HalfExtentAt(1);
}

Vec2 Camera::HalfExtentAt(float distance) const {
  const Vec2 screen = Display::Get().Size();
  const float aspect = screen.x / screen.y;
  float half_height = projection == Projection::kOrthographic
                          ? orthographic_size
                          : distance * std::tan(Radians(field_of_view) / 2);
  // At half the design's aspect the factor is 2, and twice the height times half the aspect gives
  // the design's width again. Wider screens keep a factor of 1.
  if (keep_design_width) half_height *= std::max(1.f, kDesignWidth / kDesignHeight / aspect);
  return {half_height * aspect, half_height};
}

Vec3 Camera::WorldToScreen(Vec3 world_point) const {
  const Vec3 seen = glm::conjugate(object().Rotation()) * (world_point - object().Position());
  constexpr float kNearestDistance = 1e-4f;
  // The floor avoids dividing by zero or mirroring points behind a perspective camera. The
  // returned z is not raised, so its sign still tells front from behind.
  const Vec2 across = Vec2(seen) / HalfExtentAt(std::max(seen.z, kNearestDistance));
  return {(across + 1.f) / 2.f * Display::Get().Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 screen_point, float distance) const {
  // Undoes WorldToScreen: pixel 600 of 800 gives 600 / 800 * 2 - 1 = 0.5, halfway from the centre
  // to the right edge.
  const Vec2 across = screen_point / Display::Get().Size() * 2.f - 1.f;
  return object().Position() + object().Rotation() * Vec3(across * HalfExtentAt(distance), distance);
}

Ray Camera::ScreenRay(Vec2 screen_point) const {
  const Vec3 origin = ScreenToWorld(screen_point, near_plane);
  // Two points under the same pixel give the direction, which suits both projections: parallel
  // rays for one, spreading rays for the other.
  return {origin, Normalized(ScreenToWorld(screen_point, far_plane) - origin)};
}

void Camera::OnEnable() {
  Cameras().push_back(this);
}

void Camera::OnDisable() {
  std::erase(Cameras(), this);
}

bool IsInView(const Mat4& view_projection, const Bounds& bounds) {
  // GLM stores columns, so transposing makes the rows available. A row added to or taken from the
  // last one gives a plane of the view.
  const Mat4 rows = glm::transpose(view_projection);
  const Vec4 centre(bounds.Centre(), 1);
  const Vec3 half = bounds.Size() / 2.f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // Tests the corner farthest along the plane's normal. For the plane x >= -1, a box at x = -3
      // with half size 1 gives -3 + 1 + 1 = -1 and is out. A box beyond an edge of the view can
      // still pass all six planes.
      if (glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
    }
  }
  return true;
}

}  // namespace orbly
