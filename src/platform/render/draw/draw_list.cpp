/*
 * Walks the scene tree once and collects the renderers in view into one list per camera. Opacity,
 * sorting offset and clip areas pass from parent to child by value, so siblings do not affect each
 * other. Each list is sorted after the walk. The items point at live renderers, so the lists must
 * not outlive the scene they came from.
 */
#include "platform/render/draw/draw_list.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace orbly {
namespace {

/// A clip area, and those of the objects above it.
struct ClipChain {
  const ClipArea* area = nullptr;
  const ClipChain* outer = nullptr;
};

/// What an object takes from those above it.
struct Inheritance {
  float opacity = 1;
  int sorting_offset = 0;
  const ClipChain* clips = nullptr;
};

// Walks from the innermost clip area outwards and keeps what all of them share; with no clip area
// the whole view remains. A turned area clips by the upright box around its picture.
ScreenBox ClipBox(const ClipChain* clips, const Mat4& view_projection) {
  ScreenBox box = ScreenBox::WholeView();
  for (; clips; clips = clips->outer) {
    const Vec3 half(clips->area->size / 2.f, 0);
    box = box.Intersection(Project({-half, half}, view_projection * clips->area->object().Matrix()));
  }
  return box;
}

/// The object's place, size and roll, turned to face the camera.
Mat4 Facing(const Camera& camera, const SceneObject& object) {
  // Only the roll of the object's local rotation is kept; its other angles and its parents'
  // rotation give way to the camera's.
  const Quat rotation = camera.object().Rotation() * AboutZ(ToEuler(object.LocalRotation()).z);
  return glm::scale(glm::translate(Mat4(1), object.Position()) * glm::mat4_cast(rotation), object.Scale());
}

void Offer(const Renderer& renderer, const Inheritance& inherited, DrawList& list) {
  const auto* flat = dynamic_cast<const FlatRenderer*>(&renderer);
  const bool billboard = flat && flat->billboard;
  const Mat4 world = billboard ? Facing(*list.camera, renderer.object()) : renderer.object().Matrix();
  // A billboard's matrix differs for each camera, so its bounds must be worked out from that
  // matrix and not from the object's own.
  const Bounds bounds = billboard ? renderer.LocalBounds().Transformed(world) : renderer.WorldBounds();
  if (!IsInView(list.view_projection, bounds)) return;
  list.items.push_back({.renderer = &renderer,
                        .flat = flat,
                        .world = world,
                        .bounds = bounds,
                        .opacity = inherited.opacity,
                        .clip = ClipBox(inherited.clips, list.view_projection),
                        .order = renderer.sorting_order + inherited.sorting_offset,
                        .distance = (list.view * world[3]).z});
}

void Gather(const SceneObject& object, Inheritance inherited, std::vector<DrawList>& lists) {
  // An opacity above 1 counts as 1, so a child cannot undo the fading of its parents: 0.5 above 3
  // stays 0.5.
  inherited.opacity *= std::min(object.opacity, 1.f);
  inherited.sorting_offset += object.sorting_offset;
  // Leaves out the whole subtree, not just this object.
  if (!object.IsActive() || inherited.opacity <= 0) return;

  // Lives on this call's stack. The children may point to it because their calls end before this
  // one does.
  ClipChain own_clip{nullptr, inherited.clips};
  for (const auto& component : object.components()) {
    if (!component->IsRunning()) continue;
    if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
      if (renderer->color.a <= 0) continue;
      for (DrawList& list : lists) {
        if (list.camera->layers & MaskOf(object.layer)) Offer(*renderer, inherited, list);
      }
    } else if (!object.children().empty() && !own_clip.area) {
      own_clip.area = dynamic_cast<const ClipArea*>(component.get());
    }
  }
  // Set after the loop, so a clip area cuts the children but not the renderers on its own object.
  // The first running one counts.
  if (own_clip.area) inherited.clips = &own_clip;
  for (const SceneObject* child : object.children()) Gather(*child, inherited, lists);
}

}  // namespace

std::vector<DrawList> GatherDrawLists(const SceneObject& root) {
  std::vector<DrawList> lists;
  for (const Camera* camera : Camera::All()) {
    lists.push_back({camera, camera->ViewMatrix(), camera->ProjectionMatrix(), camera->ViewProjection(), {}});
  }
  Gather(root, {}, lists);
  for (DrawList& list : lists) {
    // Lower orders are painted first and, within an order, the farthest first. The stable sort
    // keeps full ties in tree order, with a parent beneath its children.
    std::stable_sort(list.items.begin(), list.items.end(), [](const DrawItem& a, const DrawItem& b) {
      return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
  }
  return lists;
}

ScreenBox Project(const Bounds& bounds, const Mat4& to_clip) {
  ScreenBox box;
  // All eight corners are needed, since a rotation or perspective can make any of them the
  // outermost.
  for (const float x : {bounds.min.x, bounds.max.x}) {
    for (const float y : {bounds.min.y, bounds.max.y}) {
      for (const float z : {bounds.min.z, bounds.max.z}) box.Include(to_clip * Vec4(x, y, z, 1));
    }
  }
  return box;
}

}  // namespace orbly
