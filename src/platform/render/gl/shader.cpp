/*
 * Builds a GL program from two shader bodies and writes its uniforms. Construction compiles both
 * stages, links them and turns a failure of either step into an exception that carries the
 * driver's log. After that, Use selects the program, and the Set overloads look the uniform up by
 * name on each call and write to the program in use.
 */
#include "platform/render/gl/shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace orbly::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

using InfoLog = std::array<char, 2048>;

Handle Compile(GLenum stage, std::string_view body) {
  Handle shader(glCreateShader(stage), glDeleteShader);
  const std::string source = std::string(kPreamble).append(body);
  const char* text = source.c_str();
  // The null length makes GL read up to a terminating zero, which a string_view need not have;
  // hence the copy in `source`, which must outlive this call.
  glShaderSource(shader.name(), 1, &text, nullptr);
  glCompileShader(shader.name());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.name(), GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    InfoLog log{};
    glGetShaderInfoLog(shader.name(), log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
  }
  return shader;
}

}  // namespace

Shader::Shader(std::string_view vertex_source, std::string_view fragment_source)
    : program_(glCreateProgram(), glDeleteProgram) {
  // The program keeps what is attached to it, so the two shaders need not outlive the constructor.
  const Handle vertex = Compile(GL_VERTEX_SHADER, vertex_source);
  const Handle fragment = Compile(GL_FRAGMENT_SHADER, fragment_source);
  glAttachShader(program_.name(), vertex.name());
  glAttachShader(program_.name(), fragment.name());
  glLinkProgram(program_.name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program_.name(), GL_LINK_STATUS, &linked);
  if (!linked) {
    InfoLog log{};
    glGetProgramInfoLog(program_.name(), log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
  }
}

void Shader::Use() const {
  glUseProgram(program_.name());
}

void Shader::Set(const char* uniform, int value) const {
  glUniform1i(Location(uniform), value);
}

void Shader::Set(const char* uniform, float value) const {
  glUniform1f(Location(uniform), value);
}

void Shader::Set(const char* uniform, const glm::vec2& value) const {
  glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(const char* uniform, const glm::vec3& value) const {
  glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(const char* uniform, const glm::vec4& value) const {
  Set(uniform, std::span(&value, 1));
}

void Shader::Set(const char* uniform, const glm::mat4& value) const {
  Set(uniform, std::span(&value, 1));
}

void Shader::Set(const char* uniform, std::span<const glm::vec4> values) const {
  glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()),
               reinterpret_cast<const float*>(values.data()));
}

void Shader::Set(const char* uniform, std::span<const glm::mat4> values) const {
  // GL_FALSE means no transposing: glm stores matrices by column, as GL reads them.
  glUniformMatrix4fv(Location(uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                     reinterpret_cast<const float*>(values.data()));
}

// Gives -1 for a name the linked program does not use, and glUniform calls silently ignore that
// location.
int Shader::Location(const char* uniform) const {
  return glGetUniformLocation(program_.name(), uniform);
}

}  // namespace orbly::gl
