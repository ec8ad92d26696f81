#include "platform/render/gl/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace orbly::gl {

Texture::Texture(glm::ivec2 size, int mipmaps) : size_(size) {
  GLuint name = 0;
  glGenTextures(1, &name);
  texture_ = Handle(name, [](GLuint owned) { glDeleteTextures(1, &owned); });
  Bind();
  const auto possible_levels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
  glTexStorage2D(GL_TEXTURE_2D, std::min(1 + mipmaps, possible_levels), GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Image& image, int mipmaps) : Texture(glm::ivec2(image.width, image.height), mipmaps) {
  opaque_ = image.IsOpaque();
  Paste(image, {0, 0});
  if (mipmaps > 0) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Paste(const Image& image, glm::ivec2 corner) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
}

void Texture::Bind() const {
  glBindTexture(GL_TEXTURE_2D, texture_.name());
}

}  // namespace orbly::gl
