#pragma once

#include "platform/render/draw/quad_batch.h"
#include "platform/render/gl/framebuffer.h"

namespace orbly {

/// A transparent, multisampled layer with a depth buffer, in which meshes get smooth edges. Only the part of
/// the view that they cover pays for it, and flat scenes pay nothing.
class SmoothLayer {
 public:
  explicit SmoothLayer(glm::ivec2 size);

  /// Clears `area` and directs drawing into the layer, through `viewport()`.
  void Begin(const ScreenBox& area);
  /// Adds what was drawn to `batch`, as one quad. The batch must be flushed before the next `Begin`.
  void End(QuadBatch& batch);

  gl::Viewport viewport() const { return {{0, 0}, samples_.size()}; }

 private:
  gl::Framebuffer samples_;
  gl::Texture picture_;
  gl::Framebuffer resolved_;
  gl::Viewport area_;
};

}  // namespace orbly
