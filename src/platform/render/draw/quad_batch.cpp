/*
 * Groups quads by draw state and draws them as indexed triangles. `Add` clips a quad's box, asks
 * `CallFor` which call may take it, then appends four vertices to an array all calls share and six
 * indices to that call alone. `Flush` joins the indices in call order, uploads once and draws one
 * range per call. Textures are held by pointer, so they must live until the flush.
 */
#include "platform/render/draw/quad_batch.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace orbly {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_color;
out vec2 uv;
out vec4 color;
void main() {
  gl_Position = position;
  uv = corner_uv;
  color = corner_color;
})";

// The bias keeps art that is baked at twice the design size on its sharpest level until it is drawn clearly
// smaller than designed.
constexpr const char* kFragmentShader = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(page, uv, -0.9) * color; })";

void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

QuadBatch::QuadBatch()
    : shader_(kVertexShader, kFragmentShader),
      geometry_(sizeof(QuadVertex), {{4, gl::Attribute::Type::kFloat, offsetof(QuadVertex, position)},
                                     {2, gl::Attribute::Type::kFloat, offsetof(QuadVertex, uv)},
                                     {4, gl::Attribute::Type::kUnitByte, offsetof(QuadVertex, color)}}) {}

void QuadBatch::Add(const QuadState& state, const Quad& quad) {
  ScreenBox box;
  for (const QuadVertex& corner : quad) box.Include(corner.position);
  box = box.Intersection(state.clip);
  if (box.empty()) return;

  Call& call = CallFor(state, box);
  call.boxes.push_back(box);
  call.extent.Include(box);
  // Indices count from the start of the shared array, so a call's quads need not lie together: the
  // second quad added gets 4, 5, 6 and 4, 6, 7.
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  call.indices.insert(call.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  vertices_.insert(vertices_.end(), quad.begin(), quad.end());
}

void QuadBatch::Flush(const gl::Viewport& viewport) {
  if (calls_.empty()) return;
  std::vector<std::uint32_t> indices;
  for (const Call& call : calls_) indices.insert(indices.end(), call.indices.begin(), call.indices.end());
  geometry_.Upload(std::as_bytes(std::span(vertices_)), indices);

  shader_.Use();
  glDisable(GL_CULL_FACE);
  // Quads may be tested against depth but write none, so they cannot hide what is drawn later.
  glDepthMask(GL_FALSE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  std::size_t first = 0;
  for (const Call& call : calls_) {
    call.state.texture->Bind();
    Switch(GL_BLEND, call.state.blended);
    Switch(GL_DEPTH_TEST, call.state.depth_tested);
    viewport.Part(call.state.clip.low, call.state.clip.high).Scissor();
    geometry_.Draw(first, call.indices.size());
    first += call.indices.size();
  }
  vertices_.clear();
  calls_.clear();
}

bool QuadBatch::Call::Covers(const ScreenBox& box) const {
  // The extent rejects distant boxes before each quad's own box is tried.
  return extent.Overlaps(box) &&
         std::any_of(boxes.rbegin(), boxes.rend(), [&](const ScreenBox& own) { return own.Overlaps(box); });
}

QuadBatch::Call& QuadBatch::CallFor(const QuadState& state, const ScreenBox& box) {
  // Goes from the newest call back. State is compared before overlap, because a quad may cover
  // others in its own call, where its indices come last. With calls A and B, a quad in A's state
  // joins A unless it overlaps a box in B; then it starts a third call.
  for (auto call = calls_.rbegin(); call != calls_.rend(); ++call) {
    if (call->state == state) return *call;
    if (call->Covers(box)) break;
  }
  return calls_.emplace_back(Call{state, {}, {}, {}});
}

}  // namespace orbly
