/*
 * Transforms, lights and culls meshes on the CPU and queues the surviving triangles for OpenGL.
 * Draw picks a level of detail, poses the vertices, projects them and queues the opaque parts, the
 * outline and the transparent parts in turn. Each of these first calls Join, which draws the queue
 * if the new triangles need other settings, and then Gather, which appends vertices and indices.
 * The last batch stays queued until Flush, so the textures it points to must live until then.
 */
#include "platform/render/draw/mesh_painter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <string>

namespace orbly {
namespace {

constexpr std::uint32_t kNotQueued = ~0u;
// Negative z points back at the camera, as view depth grows away from it.
constexpr Vec3 kTowardsLight(-0.42f, 0.6f, -0.68f);  // As the camera sees it.
// At 0.5 both the shade and the shine of the fragment shader come out as 0.
constexpr float kUnshaded = 0.5f;                    // A light in the middle band, which changes no colour.

// Positions arrive in clip space, so there is no matrix here, and meshes with different transforms
// can share one draw call.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 clip;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 uv_light_fog;
out vec4 v_color;
out vec4 v_uv_light_fog;
void main() {
  gl_Position = clip;
  v_color = color;
  v_uv_light_fog = uv_light_fog;
})";

// Shade deepens a colour's own hue, with a little violet, so that nothing turns grey.
constexpr const char* kFragmentShader = R"(
in vec4 v_color;
in vec4 v_uv_light_fog;
uniform vec3 fog_color;
#ifdef TEXTURED
uniform sampler2D picture;
uniform mat4 dyes;
#endif
out vec4 result;
void main() {
  vec4 color = v_color;
#ifdef TEXTURED
  color *= dyes * texture(picture, v_uv_light_fog.xy);
#endif
  float light = v_uv_light_fog.z;
  float shade = 0.68 * (1.0 - smoothstep(-0.06, 0.12, light)) + 0.32 * clamp(0.5 - light, 0.0, 1.0);
  float shine = 0.6 * smoothstep(0.74, 0.92, light) + 0.8 * max(light - 0.5, 0.0);
  vec3 deepened = color.rgb * (vec3(0.67, 0.58, 0.66) + 0.22 * color.rgb);
  vec3 brightened = mix(color.rgb, color.a * vec3(1.0, 0.98, 0.9), 0.06 + 0.16 * color.r);
  vec3 toned = mix(mix(color.rgb, deepened, shade), max(brightened, color.rgb), shine);
  result = vec4(mix(toned, fog_color * color.a, v_uv_light_fog.w), color.a);
})";

Color Premultiplied(Color color) {
  return {Vec3(color) * color.a, color.a};
}

/// A darker, richer tone of the same hue, drawn towards the game's plum ink.
Color OutlineTone(Color color) {
  const Vec3 rgb = Vec3(color) * Vec3(1, 0.9f, 0.92f);
  return {glm::mix(rgb * (0.25f + 0.42f * rgb), Vec3(0.33f, 0.12f, 0.17f), 0.42f), color.a};
}

/// Recolours a premultiplied texel.
Mat4 DyeMatrix(const MeshMaterial& material) {
  if (!material.dyes) return Mat4(1);
  const auto& [black, red, green, blue] = *material.dyes;
  // The columns weigh the texel's red, green, blue and alpha. An opaque red texel (1, 0, 0, 1)
  // gives red - black + black, which is the red dye, and a half-transparent one (0.5, 0, 0, 0.5)
  // gives half of it, so the result stays premultiplied.
  return {red - black, green - black, blue - black, black};
}

// Compares the pixels that one unit of the mesh's height covers with each limit, multiplied by
// depth instead of divided. With 1000 pixels at depth 1, a mesh at depth 20 covers 50 per unit: a
// limit of 40 fails (1000 < 800) and one of 60 holds (1000 < 1200). The first match wins, so
// smaller limits must come first.
const Mesh& MeshToDraw(const MeshRenderer& renderer, const MeshView& view) {
  const float depth = (view.projection * view.view * view.world[3]).w;
  const float pixels = glm::length(Vec3(view.world[1])) * view.projection[1][1] * view.viewport_pixels.y / 2;
  for (const SimplerMesh& simpler : renderer.simpler_meshes) {
    if (pixels < simpler.below_pixels * depth) return simpler.mesh.Get();
  }
  return renderer.mesh.Get();
}

/// Positive for a triangle that is anticlockwise on the screen; right also for corners behind the camera.
float Winding(const Vec4& a, const Vec4& b, const Vec4& c) {
  // This is the determinant of the three (x, y, w) rows, which needs no division by w. The corners
  // (0, 0), (1, 0) and (0, 1) with w = 1 give 1.
  const float bx = b.x - a.x, by = b.y - a.y, bw = b.w - a.w, cx = c.x - a.x, cy = c.y - a.y, cw = c.w - a.w;
  return a.x * (by * cw - bw * cy) - a.y * (bx * cw - bw * cx) + a.w * (bx * cy - by * cx);
}

}  // namespace

/// What all the passes over one renderer share.
struct MeshPainter::Job {
  // The first three members are given by Draw and the others are worked out from them in the order
  // of declaration, so `to_view` must stay above `to_clip` and `normals_to_view`. `vertices`
  // borrows from the mesh or from `posed_` and holds only while that is unchanged.
  const MeshRenderer& renderer;
  const MeshView& view;
  std::span<const MeshVertex> vertices;
  Mat4 to_view = view.view * view.world;
  Mat4 to_clip = view.projection * to_view;
  // The inverse transpose keeps normals at right angles to their surface when the scale is uneven.
  glm::mat3 normals_to_view = glm::transpose(glm::inverse(glm::mat3(to_view)));
  // Front faces are clockwise on the screen, hence -1. A mirroring transform turns them round.
  float front_winding = glm::determinant(glm::mat3(view.world)) < 0 ? 1.f : -1.f;
  Color tint = renderer.color * Color(1, 1, 1, view.opacity);

  float LightOn(const MeshVertex& vertex) const {
    const Vec3 normal = normals_to_view * vertex.normal;
    // The lower limit turns a normal of length zero into a light of 0 instead of a division by
    // zero.
    return glm::dot(normal, kTowardsLight) / std::max(glm::length(normal), 1e-20f);
  }

  Vec3 fog_color() const { return Vec3(renderer.fog.value_or(Fog()).color); }

  float FogAt(const MeshVertex& vertex) const {
    if (!renderer.fog) return 0;
    const float depth = (to_view * Vec4(vertex.position, 1)).z;
    // The fog colour's alpha is the thickest the fog gets: with 0.8, from 10 to 30, a depth of 20
    // gives 0.4.
    return renderer.fog->color.a * glm::smoothstep(renderer.fog->start, renderer.fog->end, depth);
  }
};

// Swell moves each vertex along its outline vector; 0 gives the mesh itself. The bits stand for
// left, right, bottom, top, near and far, so x = 3 with w = 2 sets the second bit.
void MeshPainter::Projected::Fill(std::span<const MeshVertex> vertices, const Mat4& to_clip, float swell) {
  clip.resize(vertices.size());
  beyond.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec4 at = clip[i] = to_clip * Vec4(vertices[i].position + vertices[i].outline * swell, 1);
    beyond[i] = static_cast<std::uint8_t>((at.x < -at.w) | (at.x > at.w) << 1 | (at.y < -at.w) << 2 |
                                          (at.y > at.w) << 3 | (at.z < -at.w) << 4 | (at.z > at.w) << 5);
  }
}

// Both shaders come from one source, and the define switches the picture on. The third attribute
// reads four floats from `uv` onwards, so `light` and `fog` must follow it directly in
// DrawnVertex.
MeshPainter::MeshPainter()
    : plain_(kVertexShader, kFragmentShader),
      textured_(kVertexShader, std::string("#define TEXTURED\n") + kFragmentShader),
      geometry_(sizeof(DrawnVertex), {{4, gl::Attribute::Type::kFloat, offsetof(DrawnVertex, clip)},
                                      {4, gl::Attribute::Type::kFloat, offsetof(DrawnVertex, color)},
                                      {4, gl::Attribute::Type::kFloat, offsetof(DrawnVertex, uv)}}) {}

void MeshPainter::Draw(const MeshRenderer& renderer, const MeshView& view) {
  if (!renderer.mesh) return;
  const Mesh& mesh = MeshToDraw(renderer, view);
  const std::vector<Mat4> bones = renderer.Bones();
  if (!bones.empty()) Skin(mesh, bones, posed_);
  const Job job{renderer, view, bones.empty() ? mesh.vertices : posed_};

  const auto draw_parts = [&](bool transparent) {
    for (std::size_t part = 0; part < mesh.parts.size(); ++part) {
      const MeshMaterial material = renderer.MaterialOf(part);
      if (material.transparent == transparent) DrawPart(job, mesh.parts[part], material);
    }
  };
  projected_.Fill(job.vertices, job.to_clip, 0);
  // Opaque parts come first, so that the depth test hides the outline's shell behind them;
  // transparent parts come last, to blend over both. They still read `projected_`, which is why
  // the outline has a buffer of its own.
  draw_parts(false);
  if (renderer.outline_width > 0) DrawOutline(job, mesh);
  draw_parts(true);
}

void MeshPainter::Flush() {
  if (indices_.empty()) return;
  queued_.scissor.Scissor();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(queued_.writes_depth ? GL_TRUE : GL_FALSE);
  queued_.shader->Use();
  queued_.shader->Set("fog_color", queued_.fog_color);
  if (queued_.picture) {
    queued_.picture->Bind();
    queued_.shader->Set("dyes", queued_.dyes);
  }
  geometry_.Upload(std::as_bytes(std::span(vertices_)), indices_);
  geometry_.Draw();
  // A depth clear obeys this mask too, so it must not stay off after a transparent batch.
  glDepthMask(GL_TRUE);
  vertices_.clear();
  indices_.clear();
}

void MeshPainter::Join(const Batch& batch) {
  // Must run before any triangle of the new batch is added, as the queue is drawn with the old
  // settings and then emptied. With an empty queue only the settings change.
  if (!(batch == queued_)) Flush();
  queued_ = batch;
}

void MeshPainter::DrawPart(const Job& job, const MeshPart& part, const MeshMaterial& material) {
  const SpriteTexture picture = material.texture ? job.view.textures.Find(material.texture) : SpriteTexture();
  Join({.shader = picture.texture ? &textured_ : &plain_,
        .picture = picture.texture,
        .dyes = picture.texture ? DyeMatrix(material) : Mat4(1),
        .fog_color = job.fog_color(),
        .writes_depth = !material.transparent,
        .scissor = job.view.scissor});
  const Color tint = job.tint * material.tint;
  // Starts afresh for each part, since a vertex shared by two parts needs each one's colour and
  // picture coordinates. It must follow Join, which may empty `vertices_` and leave old places
  // pointing nowhere.
  queued_as_.assign(job.vertices.size(), kNotQueued);
  for (const auto* triangles : {&part.outlined, &part.plain}) {
    Gather(*triangles, projected_, job.front_winding, [&](std::uint32_t index) {
      const MeshVertex& vertex = job.vertices[index];
      return DrawnVertex{projected_.clip[index], Premultiplied(vertex.color * tint),
                         picture.uv.min + vertex.uv * picture.uv.Size(),
                         material.lit ? job.LightOn(vertex) : kUnshaded, job.FogAt(vertex)};
    });
  }
}

// The outline is the inside of a slightly swollen copy of the mesh.
void MeshPainter::DrawOutline(const Job& job, const Mesh& mesh) {
  Join({.shader = &plain_, .fog_color = job.fog_color(), .scissor = job.view.scissor});
  shell_.Fill(job.vertices, job.to_clip, job.renderer.outline_width);
  queued_as_.assign(job.vertices.size(), kNotQueued);
  for (std::size_t part = 0; part < mesh.parts.size(); ++part) {
    const MeshMaterial material = job.renderer.MaterialOf(part);
    // The outline has no picture to take a colour from, so a dyed part lends it the first dye, the
    // one for black.
    const Color tint = job.tint * material.tint * (material.dyes ? material.dyes->front() : kWhite);
    // The opposite winding keeps only the faces turned away from the camera. They lie behind the
    // mesh, so what shows of them is the rim around its silhouette.
    Gather(mesh.parts[part].outlined, shell_, -job.front_winding, [&](std::uint32_t index) {
      const MeshVertex& vertex = job.vertices[index];
      return DrawnVertex{shell_.clip[index], Premultiplied(OutlineTone(vertex.color * tint)), Vec2(0),
                         kUnshaded, job.FogAt(vertex)};
    });
  }
}

// Vertices are made when a surviving triangle first uses them, so hidden ones cost no lighting or
// fog. The triangles 0 1 2 and 2 1 3 queue four vertices and six indices.
template <class MakeVertex>
void MeshPainter::Gather(std::span<const std::uint32_t> triangles, const Projected& projected, float winding,
                         const MakeVertex& make_vertex) {
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // A shared bit means that all three corners lie beyond the same side, so nothing can show.
    // Triangles that straddle a side go on to be clipped by OpenGL.
    if (projected.beyond[a] & projected.beyond[b] & projected.beyond[c]) continue;
    // Triangles seen edge-on have no area and go as well.
    if (Winding(projected.clip[a], projected.clip[b], projected.clip[c]) * winding <= 0) continue;
    for (const std::uint32_t corner : {a, b, c}) {
      if (queued_as_[corner] == kNotQueued) {
        queued_as_[corner] = static_cast<std::uint32_t>(vertices_.size());
        vertices_.push_back(make_vertex(corner));
      }
      indices_.push_back(queued_as_[corner]);
    }
  }
}

}  // namespace orbly
