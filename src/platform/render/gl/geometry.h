#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/render/gl/handle.h"

namespace orbly::gl {

/// One field of a vertex. Its shader location is its place in the list given to `Geometry`.
struct Attribute {
  enum class Type {
    kFloat,
    kUnitByte,  ///< 0..255, seen by the shader as 0..1.
    kByte,      ///< 0..255, seen by the shader as that float.
  };

  int components = 0;
  Type type = Type::kFloat;
  std::size_t offset = 0;
};

/// Indexed triangles in GPU buffers.
class Geometry {
 public:
  Geometry(std::size_t vertex_size, std::initializer_list<Attribute> attributes);

  /// Replaces the contents. Pass the vertices as `std::as_bytes(std::span(vertices))`.
  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

  /// One draw call with the shader in use: all triangles, or those of a range of indices.
  void Draw() const { Draw(0, index_count_); }
  void Draw(std::size_t first_index, std::size_t index_count) const;

  /// How many draw calls this thread has made so far.
  static std::uint64_t DrawCalls();

 private:
  Handle layout_;
  Handle vertices_;
  Handle indices_;
  std::size_t index_count_ = 0;
};

}  // namespace orbly::gl
