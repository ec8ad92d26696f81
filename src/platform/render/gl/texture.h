#pragma once

#include <glm/vec2.hpp>

#include "platform/render/gl/handle.h"
#include "platform/render/image.h"

namespace orbly::gl {

/// A smoothly filtered RGBA texture with clamped edges and premultiplied alpha. v = 0 is an image's top row.
class Texture {
 public:
  /// `mipmaps` is the number of halved copies to keep for drawing it small.
  explicit Texture(const Image& image, int mipmaps = 0);
  /// A texture whose pixels are undefined until they are pasted or drawn.
  explicit Texture(glm::ivec2 size, int mipmaps = 0);

  /// Replaces the pixels from `corner` on, in the full-size copy only.
  void Paste(const Image& image, glm::ivec2 corner);
  /// Binds it to texture unit 0.
  void Bind() const;

  glm::ivec2 size() const { return size_; }
  /// Whether it was made from an image without transparency, and can be drawn unblended.
  bool opaque() const { return opaque_; }
  unsigned name() const { return texture_.name(); }

 private:
  Handle texture_;
  glm::ivec2 size_;
  bool opaque_ = false;
};

}  // namespace orbly::gl
