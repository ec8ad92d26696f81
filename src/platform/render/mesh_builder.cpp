// Placement, style, and how the points of a shape become shaded vertices. The shapes are in mesh_shapes.cpp.
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_precision.hpp>
#include <numeric>
#include <utility>

namespace orbly {
namespace {

// About 65 degrees: a cube's faces meet at a cosine of 0 and stay sharp, while faces 45 degrees
// apart (0.71) are rounded.
constexpr float kCreaseCosine = 0.42f;
constexpr float kWeldSteps = 1 << 16;  // Points closer than this share of the shape's size are one point.

// Guards against dividing by zero where normals cancel out or a vertex has no triangle left.
Vec3 UnitOrZero(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-20f ? vector / length : Vec3(0);
}

/// A number for each vertex that is the same for those in the same place.
std::vector<std::uint64_t> PlaceKeys(std::span<const MeshVertex> vertices) {
  const Bounds bounds = BoundsOf(vertices);
  // Steps are relative to the diagonal of the bounds, so welding works alike for tiny and huge
  // shapes. The lower limit covers a shape that is a single point.
  const float scale = kWeldSteps / std::max(glm::distance(bounds.min, bounds.max), 1e-9f);
  std::vector<std::uint64_t> keys;
  keys.reserve(vertices.size());
  for (const MeshVertex& vertex : vertices) {
    // The odd offset keeps the seams of symmetric shapes off the borders between steps.
    const glm::u64vec3 step((vertex.position - bounds.min) * scale + 0.37f);
    // A step is at most 65536, which fits into the 20 bits between the axes, so they cannot run
    // into each other.
    keys.push_back(step.x << 40 | step.y << 20 | step.z);
  }
  return keys;
}

/// Rounds the normals of vertices in one place across all but creases, and gives them one outline.
void Weld(std::span<MeshVertex* const> group, bool faceted, float outline) {
  // Each normal is as long as its triangles are large, so that a wide face stays flat beside a narrow bevel.
  Vec3 sum(0);
  // Keeps the unrounded normal in `outline`, because the next loop changes `normal` while it still
  // needs its neighbours' original values. The sum takes unit vectors, so that large triangles do
  // not pull the outline their way.
  for (MeshVertex* vertex : group) sum += UnitOrZero(vertex->outline = vertex->normal);
  for (MeshVertex* vertex : group) {
    const Vec3 own = UnitOrZero(vertex->outline);
    for (const MeshVertex* other : group) {
      // Faceted shapes skip the rounding but still get the common outline below, which keeps the
      // shell closed at their edges.
      const bool round = !faceted && glm::dot(own, UnitOrZero(other->outline)) > kCreaseCosine;
      if (other != vertex && round) vertex->normal += other->outline;
    }
    vertex->normal = UnitOrZero(vertex->normal);
  }
  // Must come last, as it overwrites the saved normals.
  for (MeshVertex* vertex : group) vertex->outline = UnitOrZero(sum) * outline;
}

// Sorts pointers, not vertices, so that the triangles' indices stay valid. Vertices of one place
// then lie side by side and are welded as one run.
void WeldAll(std::span<MeshVertex> vertices, const std::vector<std::uint64_t>& keys, bool faceted,
             float outline) {
  std::vector<MeshVertex*> sorted(vertices.size());
  std::iota(sorted.begin(), sorted.end(), vertices.data());
  const auto key = [&](const MeshVertex* vertex) { return keys[vertex - vertices.data()]; };
  std::ranges::sort(sorted, {}, key);
  for (auto first = sorted.begin(); first != sorted.end();) {
    const auto last = std::find_if(first, sorted.end(), [&](auto* v) { return key(v) != key(*first); });
    Weld({first, last}, faceted, outline);
    first = last;
  }
}

// A vertex has one normal, so flat faces cannot share any: 4 points in 2 triangles become 6 points
// with the indices 0 to 5.
void GiveEachTriangleItsOwnPoints(std::vector<MeshBuilder::Point>& points,
                                  std::vector<std::uint32_t>& triangles) {
  std::vector<MeshBuilder::Point> own;
  for (const std::uint32_t index : triangles) own.push_back(points[index]);
  points = std::move(own);
  std::iota(triangles.begin(), triangles.end(), 0);
}

// `corners` count from the start of the added shape, which lies at `base`. Mirroring reverses the
// winding, and swapping the last two corners restores it: base 10 with 0, 1, 2 gives 10, 12, 11.
void AddTriangle(std::vector<std::uint32_t>& indices, std::size_t base, const std::uint32_t* corners,
                 bool mirrored) {
  for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
    indices.push_back(static_cast<std::uint32_t>(base) + corners[corner]);
  }
}

}  // namespace

// Saves the style before changing it. Multiplying on the right makes a nested placement relative
// to the one around it.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& transform)
    : builder_(builder), saved_(builder.style_) {
  builder.style_.transform *= transform;
}

MeshBuilder::Scope MeshBuilder::Place(Vec3 position, Vec3 degrees, Vec3 scale) {
  // Read from the right: a point is scaled, then turned, then moved, so the scale follows the
  // shape's own axes.
  return {*this, glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(degrees)), scale)};
}

MeshBuilder& MeshBuilder::Paint(Color bottom, Color top) {
  style_.low_color = bottom;
  style_.high_color = top;
  return *this;
}

MeshBuilder& MeshBuilder::Material(int index) {
  style_.material = index;
  return *this;
}

MeshBuilder& MeshBuilder::Detail(int segments) {
  // Fewer than three segments cannot enclose an area.
  style_.detail = std::max(segments, 3);
  return *this;
}

MeshBuilder& MeshBuilder::Outline(float factor) {
  style_.outline = factor;
  return *this;
}

MeshBuilder& MeshBuilder::Faceted(bool faceted) {
  style_.faceted = faceted;
  return *this;
}

// A second share of 0 makes Skin use the first bone alone. The number must fit into a byte.
MeshBuilder& MeshBuilder::Bone(int bone) {
  return Bones([index = static_cast<std::uint8_t>(bone)](Vec3) { return BoneWeights{index, index, 0}; });
}

MeshBuilder& MeshBuilder::Bones(std::function<BoneWeights(Vec3)> weigh) {
  style_.weigh = std::move(weigh);
  return *this;
}

// Takes over a finished mesh with its own colours, outlines and material numbers; of the current
// style just the transform applies. Weights are not taken over.
MeshBuilder& MeshBuilder::Append(const Mesh& mesh) {
  const std::size_t base = mesh_.vertices.size();
  const glm::mat3 linear(style_.transform);
  // The inverse transpose keeps normals at right angles to their surface when the scale is uneven;
  // it needs a transform that flattens no axis.
  const glm::mat3 for_normals = glm::transpose(glm::inverse(linear));
  for (MeshVertex vertex : mesh.vertices) {
    vertex.position = style_.transform * Vec4(vertex.position, 1);
    vertex.normal = UnitOrZero(for_normals * vertex.normal);
    // The length is a number of outline widths, so it is put back after the direction has been
    // transformed.
    vertex.outline = UnitOrZero(for_normals * vertex.outline) * glm::length(vertex.outline);
    mesh_.vertices.push_back(vertex);
  }
  const bool mirrored = glm::determinant(linear) < 0;
  for (std::size_t material = 0; material < mesh.parts.size(); ++material) {
    for (const auto list : {&MeshPart::outlined, &MeshPart::plain}) {
      const std::vector<std::uint32_t>& from = mesh.parts[material].*list;
      std::vector<std::uint32_t>& to = Part(static_cast<int>(material)).*list;
      for (std::size_t i = 0; i < from.size(); i += 3) AddTriangle(to, base, &from[i], mirrored);
    }
  }
  return *this;
}

Mesh MeshBuilder::Build() {
  mesh_.bounds = BoundsOf(mesh_.vertices);
  // Fills up for vertices added after the last weighted shape, which then follow bone 0. A mesh
  // without any weights stays rigid.
  if (!mesh_.weights.empty()) mesh_.weights.resize(mesh_.vertices.size());
  // Leaves an empty mesh for the next build; the style stays as it is.
  return std::exchange(mesh_, {});
}

// Adds the points as vertices, sums up triangle normals on them, welds, and then lets normals
// given by the shape win. It needs at least one point, as the lowest and highest are looked up.
void MeshBuilder::AddShape(std::vector<Point> points, std::vector<std::uint32_t> triangles) {
  if (style_.faceted) GiveEachTriangleItsOwnPoints(points, triangles);
  const std::size_t base = mesh_.vertices.size();
  const auto [low, high] =
      std::ranges::minmax(points, {}, [](const Point& point) { return point.position.y; });
  for (const Point& point : points) {
    // Taken before the transform, so the colours run along the shape's own y axis: between -1 and
    // 3, a point at 0 gets 0.25 of the top colour. A flat shape gets the bottom colour.
    const float height =
        (point.position.y - low.position.y) / std::max(high.position.y - low.position.y, 1e-9f);
    mesh_.vertices.push_back(
        {.position = style_.transform * Vec4(point.position, 1),
         .uv = point.uv,
         .color = point.color.value_or(glm::mix(style_.low_color, style_.high_color, height))});
  }
  // Points into mesh_.vertices, so no vertex may be added while it is in use.
  const std::span<MeshVertex> added = std::span(mesh_.vertices).subspan(base);
  const std::vector<std::uint64_t> keys = PlaceKeys(added);
  const bool mirrored = glm::determinant(glm::mat3(style_.transform)) < 0;
  MeshPart& part = Part(style_.material);
  for (std::size_t i = 0; i < triangles.size(); i += 3) {
    const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // Two corners in one place leave no area, as where a ring shrinks to a point.
    if (keys[a] == keys[b] || keys[b] == keys[c] || keys[c] == keys[a]) continue;
    // The cross product's length is twice the triangle's area, which gives Weld its weighting. A
    // mirroring transform turns it round, hence the sign below.
    const Vec3 area =
        glm::cross(added[b].position - added[a].position, added[c].position - added[a].position);
    for (const std::uint32_t corner : {a, b, c}) added[corner].normal += mirrored ? -area : area;
    AddTriangle(style_.outline > 0 ? part.outlined : part.plain, base, &triangles[i], mirrored);
  }
  WeldAll(added, keys, style_.faceted, style_.outline);
  const glm::mat3 for_normals = glm::transpose(glm::inverse(glm::mat3(style_.transform)));
  // Comes after welding, which would otherwise replace these normals. The outline keeps its welded
  // direction, so the shell has no gaps.
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i].normal) added[i].normal = UnitOrZero(for_normals * *points[i].normal);
  }
  if (!style_.weigh) return;
  // Gives earlier vertices without weights the default, bone 0, so that weight i belongs to vertex
  // i. The weighing function sees positions after the transform.
  mesh_.weights.resize(base);
  for (const MeshVertex& vertex : added) mesh_.weights.push_back(style_.weigh(vertex.position));
}

MeshPart& MeshBuilder::Part(int material) {
  // Materials skipped over get empty parts, so that index and material agree. Growing can move the
  // parts, so a reference holds until a higher material is asked for.
  if (std::ssize(mesh_.parts) <= material) mesh_.parts.resize(material + 1);
  return mesh_.parts[material];
}

}  // namespace orbly
