#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace orbly {

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0};
  /// Where the outline's shell lies from here, in outline widths. Unlike the normal it has no creases.
  Vec3 outline{0};
  Vec2 uv{0};  ///< (0, 0) is the top left of the material's picture.
  Color color{1};
};

/// The two bones that move a vertex.
struct BoneWeights {
  std::uint8_t first = 0;
  std::uint8_t second = 0;
  float second_share = 0;
};

/// The triangles of one material, three indices each, clockwise seen from outside.
struct MeshPart {
  std::vector<std::uint32_t> outlined;
  std::vector<std::uint32_t> plain;  ///< Those that never get an outline.
};

/// Triangles to draw; see `MeshBuilder`.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<BoneWeights> weights;  ///< One a vertex, or none when the mesh is rigid.
  std::vector<MeshPart> parts;       ///< Part i is drawn with the renderer's material i.
  Bounds bounds;

  int TriangleCount() const;
};

Bounds BoundsOf(std::span<const MeshVertex> vertices);

/// Fills `posed` with the vertices of `mesh` moved by `bones`, each of which leads from the mesh as it was
/// modelled to the pose.
void Skin(const Mesh& mesh, std::span<const Mat4> bones, std::vector<MeshVertex>& posed);

/// A mesh that is modelled only when first drawn, so that a run without a window never pays for it.
/// Copies share the mesh, which lives as long as any of them.
class SharedMesh {
 public:
  SharedMesh() = default;
  explicit SharedMesh(std::function<Mesh()> model);

  explicit operator bool() const { return state_ != nullptr; }
  /// Not for an empty handle.
  const Mesh& Get() const;

 private:
  struct State {
    std::function<Mesh()> model;
    Mesh mesh;
  };
  std::shared_ptr<State> state_;
};

}  // namespace orbly
