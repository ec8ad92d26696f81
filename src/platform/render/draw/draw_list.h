#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw/screen_box.h"
#include "platform/render/renderer.h"

namespace orbly {

/// One renderer as one camera sees it.
struct DrawItem {
  const Renderer* renderer = nullptr;
  const FlatRenderer* flat = nullptr;  ///< The same renderer, unless it draws a mesh.
  Mat4 world{1};
  Bounds bounds;  ///< In the world.
  float opacity = 1;
  ScreenBox clip;
  int order = 0;
  float distance = 0;
};

/// What one camera has in view, in drawing order.
struct DrawList {
  const Camera* camera = nullptr;
  Mat4 view{1};
  Mat4 projection{1};
  Mat4 view_projection{1};
  std::vector<DrawItem> items;
};

/// The lists of all running cameras, in rising depth.
std::vector<DrawList> GatherDrawLists(const SceneObject& root);

/// The box around the picture of `bounds` under a transform to clip space.
ScreenBox Project(const Bounds& bounds, const Mat4& to_clip);

}  // namespace orbly
