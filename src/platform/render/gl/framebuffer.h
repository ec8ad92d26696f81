#pragma once

#include <glm/vec2.hpp>

#include "platform/render/gl/handle.h"
#include "platform/render/gl/texture.h"
#include "platform/render/image.h"

namespace orbly::gl {

/// Something to draw into other than the window.
class Framebuffer {
 public:
  /// Draws into `texture`, which must outlive it. It has no depth buffer.
  explicit Framebuffer(const Texture& texture);
  /// Has colour and depth buffers of its own, with `samples` samples a pixel (0 for plain pixels).
  Framebuffer(glm::ivec2 size, int samples);

  void Bind() const;
  /// What was drawn. Not for a multisampled one.
  Image Read() const;

  glm::ivec2 size() const { return size_; }
  unsigned name() const { return framebuffer_.name(); }

 private:
  Handle framebuffer_;
  Handle color_;
  Handle depth_;
  glm::ivec2 size_;
};

}  // namespace orbly::gl
