#pragma once

#include "platform/base/math.h"
#include "platform/render/draw/texture_cache.h"

namespace orbly {

/// How one mesh is seen in this frame. Depth test, depth writes and premultiplied blending are on.
struct MeshView {
  Mat4 world;
  Mat4 view;
  Mat4 projection;
  Vec2 viewport_pixels;
  float opacity;  ///< Inherited from the objects above; the renderer's own colour is not in it.
  TextureCache& textures;
};

}  // namespace orbly
