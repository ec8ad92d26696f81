/*
 * Turns parts of a framebuffer rectangle into whole pixels and hands them to GL.
 */
#include "platform/render/gl/viewport.h"

#include <GLES3/gl3.h>

#include <glm/common.hpp>

namespace orbly::gl {

Viewport Viewport::Part(glm::vec2 low, glm::vec2 high) const {
  const auto pixel = [this](glm::vec2 point) {
    return glm::ivec2(glm::round((glm::clamp(point, -1.f, 1.f) + 1.f) * 0.5f * glm::vec2(size)));
  };
  // Rounding edges, not sizes, lets parts with a common edge meet without a gap; reversed points
  // give an empty size.
  return {corner + pixel(low), glm::max(pixel(high) - pixel(low), 0)};
}

void Viewport::Use() const {
  glViewport(corner.x, corner.y, size.x, size.y);
}

void Viewport::Scissor() const {
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace orbly::gl
