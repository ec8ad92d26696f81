#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace orbly {

/// How one part of a mesh is drawn. Its colour is the vertex's times the tint times the texture's.
struct MeshMaterial {
  Color tint = kWhite;
  Sprite texture;
  /// The colours that take the place of the texture's black, red, green and blue, so that one picture serves
  /// many colourings. The first also gives the outline its hue.
  std::optional<std::array<Color, 4>> dyes;
  /// Shaded in soft bands, by a light above the viewer's left shoulder. Off for what glows, and for shadows.
  bool lit = true;
  /// Drawn after the rest of the mesh, and hides nothing: shadows, decals, water, sunbeams.
  bool transparent = false;
};

/// Fades what is far from the camera into one colour.
struct Fog {
  Color color = kWhite;  ///< Its alpha is the fog's strength at `end` and beyond.
  float start = 0;
  float end = 1;
};

/// Stands in for a mesh while one of its units covers fewer than `below_pixels` on the screen.
struct SimplerMesh {
  float below_pixels;
  SharedMesh mesh;
};

/// Draws a mesh with toon shading. Triangles that face away or are out of view cost next to nothing, but
/// every vertex of a renderer in view is looked at: cut a wide landscape into stretches.
///
///   auto& tree = object.Add<MeshRenderer>(SharedMesh(TreeMesh));
///   tree.outline_width = 0.03f;
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(SharedMesh shown) : mesh(std::move(shown)) {}

  SharedMesh mesh;
  std::vector<SimplerMesh> simpler_meshes;  ///< The simplest first.
  /// One for each part of the mesh; a part without one is drawn with the defaults.
  std::vector<MeshMaterial> materials;
  /// In the mesh's own units; 0 for none. The line is a darker tone of what it surrounds.
  float outline_width = 0;
  std::optional<Fog> fog;

  /// Models `mesh` if that has not been done yet.
  Bounds LocalBounds() const override {
    const Bounds solid = mesh ? mesh.Get().bounds : Bounds();
    return {solid.min - outline_width, solid.max + outline_width};
  }

  // Asked only when the mesh is drawn.

  /// The pose of a skinned mesh; see `Skin`.
  virtual std::vector<Mat4> Bones() const { return {}; }
  virtual MeshMaterial MaterialOf(std::size_t part) const {
    return part < materials.size() ? materials[part] : MeshMaterial();
  }
};

}  // namespace orbly
