/*
 * Allocates a texture's levels at a fixed size, then fills them from images, with the smaller
 * levels computed on the CPU.
 */
#include "platform/render/gl/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace orbly::gl {
namespace {

// Counts the full-size level too and stops at 1x1, since GL refuses more: 256x64 with 2 mipmaps
// has 3 levels, with 20 it has 9 (bit_width(256)).
int Levels(glm::ivec2 size, int mipmaps) {
  return std::min(1 + mipmaps,
                  static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))));
}

void Upload(const Image& image, glm::ivec2 corner, int level) {
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, image.width, image.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace

Texture::Texture(glm::ivec2 size, int mipmaps) : size_(size) {
  GLuint name = 0;
  glGenTextures(1, &name);
  texture_ = Handle(name, [](GLuint owned) { glDeleteTextures(1, &owned); });
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, Levels(size, mipmaps), GL_RGBA8, size.x, size.y);
  // A mipmap filter on a texture that is meant to have one level would gain nothing, so plain
  // linear is used then.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Image& image, int mipmaps) : Texture(glm::ivec2(image.width, image.height), mipmaps) {
  opaque_ = image.IsOpaque();
  Upload(image, {0, 0}, 0);
  // A software driver takes several times as long over glGenerateMipmap.
  Image smaller;
  for (int level = 1; level < Levels(size_, mipmaps); ++level) {
    // Each level is made from the one before. Halved rounds down but not below 1, which matches
    // the sizes GL gave the levels.
    smaller = (level == 1 ? image : smaller).Halved();
    Upload(smaller, {0, 0}, level);
  }
}

void Texture::Paste(const Image& image, glm::ivec2 corner) {
  Bind();
  Upload(image, corner, 0);
}

void Texture::Bind() const {
  glBindTexture(GL_TEXTURE_2D, texture_.name());
}

}  // namespace orbly::gl
