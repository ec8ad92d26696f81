#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/render/mesh.h"

namespace orbly {

/// Models a mesh out of coloured shapes. Any number of props merge into one mesh, drawn in one call.
///
///   void AddTree(MeshBuilder& mesh, Vec3 at) {
///     const auto placed = mesh.Place(at, {0, 30, 0});
///     mesh.Paint(kBark).Cone({0, 0, 0}, {0, 1, 0}, 0.2f, 0.12f);
///     mesh.Paint(kLeafShade, kLeaf).Ellipsoid({0, 1.5f, 0}, {0.8f, 0.7f, 0.8f});
///   }
///
/// Edges sharper than 65 degrees are shaded as creases, all others as round. Triangles are what costs on a
/// software renderer, and an outlined one is drawn twice: use the lowest `Detail` that looks round.
class MeshBuilder {
  struct Style {
    Mat4 transform{1};
    Color low_color{1}, high_color{1};
    int material = 0;
    int detail = 12;
    float outline = 1;
    bool faceted = false;
    std::function<BoneWeights(Vec3)> weigh;
  };

 public:
  /// Puts the placement and the style back when it goes out of scope.
  class [[nodiscard]] Scope {
   public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { builder_.style_ = std::move(saved_); }

   private:
    friend class MeshBuilder;
    Scope(MeshBuilder& builder, const Mat4& transform);
    MeshBuilder& builder_;
    Style saved_;
  };

  /// A point of a `Surface`.
  struct Point {
    Vec3 position{0};
    Vec2 uv{0};
    std::optional<Color> color{};  ///< In place of the paint.
    /// In place of the one that the triangles around it make: for a surface whose pieces must shade alike
    /// where they meet.
    std::optional<Vec3> normal{};
  };

  /// Moves, turns (Euler degrees) and scales what follows, within the current placement. A negative scale
  /// mirrors.
  Scope Place(Vec3 position = Vec3(0), Vec3 degrees = Vec3(0), Vec3 scale = Vec3(1));
  Scope Place(Vec3 position, Vec3 degrees, float scale) { return Place(position, degrees, Vec3(scale)); }

  // The style of the shapes that follow.

  MeshBuilder& Paint(Color color) { return Paint(color, color); }
  /// A gradient from each shape's bottom to its top.
  MeshBuilder& Paint(Color bottom, Color top);
  /// Which of the renderer's materials draws them; 0 at first.
  MeshBuilder& Material(int index);
  /// Segments in a full circle; 12 at first.
  MeshBuilder& Detail(int segments);
  /// The share of the renderer's outline width that they get; 1 at first, and 0 for ground and small things.
  MeshBuilder& Outline(float factor);
  /// Shades every triangle flat, for rocks and crystals.
  MeshBuilder& Faceted(bool faceted = true);
  MeshBuilder& Bone(int bone);
  /// Binds each vertex by its place in the mesh.
  MeshBuilder& Bones(std::function<BoneWeights(Vec3)> weigh);

  // Solids.

  MeshBuilder& Box(Vec3 centre, Vec3 size);
  MeshBuilder& RoundedBox(Vec3 centre, Vec3 size, float radius);
  MeshBuilder& Sphere(Vec3 centre, float radius) { return Ellipsoid(centre, Vec3(radius)); }
  MeshBuilder& Ellipsoid(Vec3 centre, Vec3 radii);
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius) { return Cone(from, to, radius, radius); }
  MeshBuilder& Cone(Vec3 from, Vec3 to, float from_radius, float to_radius = 0);
  MeshBuilder& Capsule(Vec3 from, Vec3 to, float radius) { return Tube({from, to}, radius); }
  /// A ring lying flat.
  MeshBuilder& Torus(Vec3 centre, float ring_radius, float tube_radius);
  /// Turns a profile of (radius, height), listed from the bottom up the outside, about the upright through
  /// `base`. A radius of 0 closes an end.
  MeshBuilder& Lathe(Vec3 base, const std::vector<Vec2>& profile);
  /// A slab `depth` thick along z, centred on `centre`, whose face is any simple polygon in x and y. Its rim
  /// is rounded over `bevel`. Place it turned by {90, 0, 0} to lay it flat, with y becoming z.
  MeshBuilder& Extrude(Vec3 centre, std::vector<Vec2> polygon, float depth, float bevel = 0);
  /// A hose with round ends through the points of `path`.
  MeshBuilder& Tube(const std::vector<Vec3>& path, float radius) { return Tube(path, radius, radius); }
  MeshBuilder& Tube(const std::vector<Vec3>& path, float first_radius, float last_radius);

  // Sheets, seen from one side.

  /// A strip facing up along `path`: a road, a river.
  MeshBuilder& Ribbon(const std::vector<Vec3>& path, float width);
  /// An ellipse facing up, painted from the first colour at its rim to the second at its centre.
  MeshBuilder& Disc(Vec3 centre, Vec2 radii);
  /// A rectangle facing -z that shows the whole of its material's picture.
  MeshBuilder& Picture(Vec3 centre, Vec2 size);
  /// Ground over the (x, z) from `min` to `max`, in squares of about `cell`. Without `color` it is painted.
  MeshBuilder& HeightField(Vec2 min, Vec2 max, float cell, const std::function<float(Vec2)>& height,
                           const std::function<Color(Vec3)>& color = nullptr);
  /// Any shape, as a grid of `columns` by `rows` cells, whose corners `point` gives. It is seen from the side
  /// on which columns run to the right and rows run up.
  MeshBuilder& Surface(int columns, int rows, const std::function<Point(int column, int row)>& point);

  /// A copy of a rigid mesh with its own colours and materials: quicker than modelling a prop again.
  MeshBuilder& Append(const Mesh& mesh);

  int detail() const { return style_.detail; }
  /// Hands the mesh over and leaves the builder empty.
  Mesh Build();

 private:
  void AddShape(std::vector<Point> points, std::vector<std::uint32_t> triangles);
  MeshPart& Part(int material);

  Mesh mesh_;
  Style style_;
};

/// A smooth curve through `points`, with `steps` pieces from each to the next: for `Tube`, `Ribbon`, and
/// (in two dimensions) `Lathe` and `Extrude`.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps);
std::vector<Vec2> SmoothProfile(const std::vector<Vec2>& points, int steps);

/// A star about the origin with a point at the top, for `Extrude`.
std::vector<Vec2> StarPolygon(int points, float outer_radius, float inner_radius);
/// A heart about the origin, for `Extrude`.
std::vector<Vec2> HeartPolygon(float width);

}  // namespace orbly
