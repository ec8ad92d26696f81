#pragma once

#include <glm/vec2.hpp>

namespace orbly::gl {

/// A rectangle of a framebuffer, in pixels from its bottom-left corner.
struct Viewport {
  /// The pixels between two points given in normalised device coordinates.
  Viewport Part(glm::vec2 low, glm::vec2 high) const;

  /// Makes it the rectangle that clip space is mapped to.
  void Use() const;
  /// Keeps drawing, clearing and copying inside it.
  void Scissor() const;

  bool operator==(const Viewport&) const = default;

  glm::ivec2 corner{};
  glm::ivec2 size{};
};

}  // namespace orbly::gl
