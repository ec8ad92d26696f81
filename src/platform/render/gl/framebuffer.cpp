/*
 * Builds framebuffers around a given texture or around their own colour and depth renderbuffers,
 * and reads pixels back. Construction works through OpenGL's current binding: the new framebuffer
 * is bound first, attachments go to whatever is bound, and completeness is checked last. It stays
 * bound afterwards, so callers must bind their own target again.
 */
#include "platform/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace orbly::gl {
namespace {

Handle NewBoundFramebuffer() {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  glBindFramebuffer(GL_FRAMEBUFFER, name);
  return {name, [](GLuint owned) { glDeleteFramebuffers(1, &owned); }};
}

Handle AttachBuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
  return {name, [](GLuint owned) { glDeleteRenderbuffers(1, &owned); }};
}

void RequireComplete() {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Thrown from a constructor, this still frees the names made so far, as the finished `Handle`
    // members are destroyed.
    throw std::runtime_error("the graphics driver cannot make a framebuffer of this size");
  }
}

}  // namespace

Framebuffer::Framebuffer(const Texture& texture)
    : framebuffer_(NewBoundFramebuffer()), size_(texture.size()) {
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
  RequireComplete();
}

Framebuffer::Framebuffer(glm::ivec2 size, int samples)
    : framebuffer_(NewBoundFramebuffer()),
      color_(AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples)),
      depth_(AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples)),
      size_(size) {
  RequireComplete();
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
}

Image Framebuffer::Read() const {
  Bind();
  Image image(size_.x, size_.y);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // OpenGL returns the bottom row first, so rows are swapped about the middle. With 5 rows, 0
  // swaps with 4 and 1 with 3, and row 2 stays.
  for (int row = 0; row < size_.y / 2; ++row) {
    Pixel* upper = &image.At(0, row);
    std::swap_ranges(upper, upper + size_.x, &image.At(0, size_.y - 1 - row));
  }
  return image;
}

}  // namespace orbly::gl
