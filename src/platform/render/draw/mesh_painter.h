#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/draw/mesh_view.h"
#include "platform/render/gl/geometry.h"
#include "platform/render/gl/shader.h"
#include "platform/render/mesh_renderer.h"

namespace orbly {

/// Draws meshes. It poses, projects and culls them itself and hands on only the triangles that can be seen,
/// because a software rasteriser spends far longer on a triangle than those tests take.
///
/// The triangles are in clip space by then, so parts that need the same shader, picture, dyes, fog, depth
/// writes and scissor are queued together and drawn in one call, in the order in which they came.
class MeshPainter {
 public:
  MeshPainter();

  /// Queues the mesh; it is drawn by the next Flush at the latest.
  void Draw(const MeshRenderer& renderer, const MeshView& view);
  /// Draws what is queued, into the viewport in use.
  void Flush();

 private:
  struct DrawnVertex {
    Vec4 clip;
    Vec4 color;
    Vec2 uv;
    float light;  ///< The cosine of the angle to the light.
    float fog;
  };

  /// The vertices of a mesh, or of its outline's shell, as the camera sees them.
  struct Projected {
    std::vector<Vec4> clip;
    std::vector<std::uint8_t> beyond;  ///< A bit for each side of the view that the vertex lies beyond.

    void Fill(std::span<const MeshVertex> vertices, const Mat4& to_clip, float swell);
  };

  struct Job;

  /// What a queue of triangles is drawn with.
  struct Batch {
    const gl::Shader* shader = nullptr;
    const gl::Texture* picture = nullptr;
    Mat4 dyes{1};
    Vec3 fog_color{0};
    bool writes_depth = true;
    gl::Viewport scissor;

    bool operator==(const Batch&) const = default;
  };

  void DrawPart(const Job& job, const MeshPart& part, const MeshMaterial& material);
  void DrawOutline(const Job& job, const Mesh& mesh);
  /// Queues the triangles in view whose winding on the screen has the sign of `winding`.
  template <class MakeVertex>
  void Gather(std::span<const std::uint32_t> triangles, const Projected& projected, float winding,
              const MakeVertex& make_vertex);
  /// Makes `batch` the one that the next triangles join, drawing the queue first if it differs.
  void Join(const Batch& batch);

  gl::Shader plain_;
  gl::Shader textured_;
  gl::Geometry geometry_;
  Batch queued_;

  // Kept between draws for their memory alone.
  std::vector<MeshVertex> posed_;
  Projected projected_;
  Projected shell_;
  std::vector<std::uint32_t> queued_as_;  ///< For each vertex of the mesh, its place in `vertices_`.
  std::vector<DrawnVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace orbly
