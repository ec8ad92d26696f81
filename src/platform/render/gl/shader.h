#pragma once

#include <glm/mat4x4.hpp>
#include <span>
#include <string_view>

#include "platform/render/gl/handle.h"

namespace orbly::gl {

/// A linked GLSL ES 3.00 program. The sources leave out the version and precision lines.
class Shader {
 public:
  /// Throws std::runtime_error with the compiler's log.
  Shader(std::string_view vertex_source, std::string_view fragment_source);

  void Use() const;

  /// Set a uniform of the program, which must be in use.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, const glm::vec2& value) const;
  void Set(const char* uniform, const glm::vec3& value) const;
  void Set(const char* uniform, const glm::vec4& value) const;
  void Set(const char* uniform, const glm::mat4& value) const;
  void Set(const char* uniform, std::span<const glm::vec4> values) const;
  void Set(const char* uniform, std::span<const glm::mat4> values) const;

 private:
  int Location(const char* uniform) const;

  Handle program_;
};

}  // namespace orbly::gl
