#pragma once

#include "platform/base/math.h"
#include "platform/render/draw/texture_cache.h"
#include "platform/render/gl/viewport.h"

namespace orbly {

/// How one mesh is seen in this frame. It is drawn with depth test, depth writes and premultiplied blending.
struct MeshView {
  Mat4 world;
  Mat4 view;
  Mat4 projection;
  Vec2 viewport_pixels;
  float opacity;  ///< Inherited from the objects above; the renderer's own colour is not in it.
  TextureCache& textures;
  gl::Viewport scissor;  ///< The pixels that it may change.
};

}  // namespace orbly
