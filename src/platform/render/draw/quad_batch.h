#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/draw/screen_box.h"
#include "platform/render/gl/geometry.h"
#include "platform/render/gl/shader.h"
#include "platform/render/gl/texture.h"
#include "platform/render/gl/viewport.h"

namespace orbly {

struct QuadVertex {
  glm::vec4 position;  ///< In clip space.
  glm::vec2 uv;
  Pixel color;  ///< Premultiplied. With no alpha it adds light, and still shares a draw call with the rest.
};

/// Corners in order around the quad.
using Quad = std::array<QuadVertex, 4>;

/// What quads must have in common to share a draw call.
struct QuadState {
  const gl::Texture* texture = nullptr;
  bool blended = true;
  bool depth_tested = false;
  ScreenBox clip = ScreenBox::WholeView();

  bool operator==(const QuadState&) const = default;
};

/// Collects textured quads and draws them in few calls. The picture is that of drawing them in the order
/// given: a quad joins an earlier call only when it overlaps nothing that it passes.
class QuadBatch {
 public:
  QuadBatch();

  /// Quads outside their clip box are dropped.
  void Add(const QuadState& state, const Quad& quad);
  /// Draws what was added into the bound framebuffer, and leaves blending, depth and scissor in any state.
  void Flush(const gl::Viewport& viewport);

 private:
  struct Call {
    bool Covers(const ScreenBox& box) const;

    QuadState state;
    std::vector<std::uint32_t> indices;
    std::vector<ScreenBox> boxes;
    ScreenBox extent;
  };

  Call& CallFor(const QuadState& state, const ScreenBox& box);

  gl::Shader shader_;
  gl::Geometry geometry_;
  std::vector<QuadVertex> vertices_;
  std::vector<Call> calls_;
};

}  // namespace orbly
