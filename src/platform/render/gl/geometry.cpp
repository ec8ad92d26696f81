/*
 * Wraps a vertex array with its vertex and index buffers. The constructor records the vertex
 * layout once, `Upload` replaces both buffers' contents, and `Draw` binds the vertex array and
 * draws a range of indices. All of them leave their vertex array bound.
 */
#include "platform/render/gl/geometry.h"

#include <GLES3/gl3.h>

namespace orbly::gl {
namespace {

thread_local std::uint64_t draw_calls = 0;

Handle NewBoundBuffer(GLenum target) {
  GLuint name = 0;
  glGenBuffers(1, &name);
  glBindBuffer(target, name);
  return {name, [](GLuint owned) { glDeleteBuffers(1, &owned); }};
}

/// OpenGL takes offsets into a bound buffer as pointers.
const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

Geometry::Geometry(std::size_t vertex_size, std::initializer_list<Attribute> attributes) {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  layout_ = Handle(name, [](GLuint owned) { glDeleteVertexArrays(1, &owned); });
  // Bound before the buffers are made, because the vertex array records the index buffer binding
  // and the attribute pointers.
  glBindVertexArray(name);
  vertices_ = NewBoundBuffer(GL_ARRAY_BUFFER);
  indices_ = NewBoundBuffer(GL_ELEMENT_ARRAY_BUFFER);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    // Each pointer also captures the buffer bound to `GL_ARRAY_BUFFER`, here `vertices_`. The
    // fourth argument scales bytes to 0..1, for `kUnitByte` alone.
    glVertexAttribPointer(location++, attribute.components,
                          attribute.type == Attribute::Type::kFloat ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          attribute.type == Attribute::Type::kUnitByte, static_cast<GLsizei>(vertex_size),
                          BufferOffset(attribute.offset));
  }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
  // Brings back this geometry's index buffer; without it, the indices would go to whichever vertex
  // array was bound last. The vertex buffer binding is not part of that state, so it is bound by
  // itself.
  glBindVertexArray(layout_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
               GL_DYNAMIC_DRAW);
  index_count_ = indices.size();
}

void Geometry::Draw(std::size_t first_index, std::size_t index_count) const {
  glBindVertexArray(layout_.name());
  // The offset is in bytes: starting at index 6 means 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                 BufferOffset(first_index * sizeof(std::uint32_t)));
  ++draw_calls;
}

std::uint64_t Geometry::DrawCalls() {
  return draw_calls;
}

}  // namespace orbly::gl
