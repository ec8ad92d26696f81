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
class MeshPainter {
 public:
  MeshPainter();

  void Draw(const MeshRenderer& renderer, const MeshView& view);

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

  void DrawPart(const Job& job, const MeshPart& part, const MeshMaterial& material);
  void DrawOutline(const Job& job, const Mesh& mesh);
  /// Queues the triangles in view whose winding on the screen has the sign of `winding`.
  template <class MakeVertex>
  void Gather(std::span<const std::uint32_t> triangles, const Projected& projected, float winding,
              const MakeVertex& make_vertex);
  void Flush(const Job& job, const gl::Shader& shader);

  gl::Shader plain_;
  gl::Shader textured_;
  gl::Geometry geometry_;

  // Kept between draws for their memory alone.
  std::vector<MeshVertex> posed_;
  Projected projected_;
  Projected shell_;
  std::vector<std::uint32_t> queued_as_;  ///< For each vertex of the mesh, its place in `vertices_`.
  std::vector<DrawnVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace orbly
