// The shapes of MeshBuilder.
#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <numeric>

#include "platform/render/mesh_builder.h"

namespace orbly {
namespace {

// About the cosine of 65 degrees. A turn of 90 degrees (cosine 0) counts as a corner, one of 60
// degrees (0.5) does not.
constexpr float kCornerCosine = 0.42f;

/// The point of the unit circle that lies `step` of `steps` round it, anticlockwise from +x.
Vec2 Circle(int step, int steps) {
  // The modulo makes the last step land on exactly the same point as step 0, so a closed shape has
  // no gap at its seam.
  const float angle = 2 * kPi * static_cast<float>(step % steps) / static_cast<float>(steps);
  return {std::cos(angle), std::sin(angle)};
}

float Share(int step, int steps) {
  return static_cast<float>(step) / static_cast<float>(steps);
}
float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// Scaling the limit by both lengths saves normalising, and two points that coincide give 0 < 0,
// which is no corner, instead of a division by zero.
bool IsCorner(Vec2 before, Vec2 at, Vec2 after) {
  return glm::dot(at - before, after - at) <
         kCornerCosine * glm::distance(at, before) * glm::distance(after, at);
}

// Crosses with z unless the direction is nearly z itself, where the product would be close to zero
// and could not be normalised. Expects a unit vector.
Vec3 AnyPerpendicular(Vec3 direction) {
  return glm::normalize(glm::cross(direction, std::abs(direction.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
}

// Spans both neighbours of the point, or the one neighbour that an end has. The path needs at
// least two points, and the two subtracted here must differ.
Vec3 Tangent(const std::vector<Vec3>& path, std::size_t index) {
  return glm::normalize(path[std::min(index + 1, path.size() - 1)] - path[index == 0 ? 0 : index - 1]);
}

/// A cross-section of a shape that is round about a line.
struct Ring {
  Vec3 centre, along, side;
  float radius;

  // `side` and `along` are perpendicular unit vectors. Crossing them in this order makes the
  // columns run to the right for a viewer outside with `along` pointing up, which is the side that
  // `Surface` shows.
  Vec3 At(Vec2 around) const {
    return centre + (side * around.x + glm::cross(side, along) * around.y) * radius;
  }
};

// Joins neighbouring rings with a band of cells, so the rings must run in the direction of
// `along`. Passing a ring twice gives a band of no height: the faces on either side of it then
// have separate points, as a crease needs.
MeshBuilder& Loft(MeshBuilder& builder, const std::vector<Ring>& rings) {
  const int segments = builder.detail();
  return builder.Surface(segments, static_cast<int>(rings.size()) - 1, [&](int column, int row) {
    return MeshBuilder::Point{rings[row].At(Circle(column, segments))};
  });
}

/// Cuts an anticlockwise polygon into anticlockwise triangles by clipping its ears.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<std::uint32_t> left(polygon.size()), triangles;
  std::iota(left.begin(), left.end(), 0);
  // Clipping corner `at` moves the next one into its place, and the step at the end then skips
  // that one, which spreads the cuts round the outline. A square 0 1 2 3 gives 3 0 1, then 1 2 3.
  // A polygon of n corners, with n at least 3, gives n - 2 triangles.
  for (std::size_t at = 0, misses = 0; left.size() >= 3; at %= left.size()) {
    const std::uint32_t ear[] = {left[(at + left.size() - 1) % left.size()], left[at],
                                 left[(at + 1) % left.size()]};
    const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    const auto inside = [&](std::uint32_t index) {
      const Vec2 p = polygon[index];
      // The ear's own corners are excluded by index. Any other point on the ear's border counts as
      // inside and blocks the cut.
      return std::ranges::count(ear, index) == 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
             Cross(a - c, p - c) >= 0;
    };
    // A polygon that crosses itself may have no ear left; any corner then ends the search.
    if ((Cross(b - a, c - b) > 0 && std::ranges::none_of(left, inside)) || ++misses > left.size()) {
      triangles.insert(triangles.end(), std::begin(ear), std::end(ear));
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      // Each cut can turn a neighbour into an ear, so the search gets a whole new round.
      misses = 0;
    }
    ++at;
  }
  return triangles;
}

// The sum is twice the signed area, and only its sign matters. `Inset` and `Triangulate` both rely
// on this order: in a clockwise polygon, the first would move corners outwards and the second
// would find convex corners reflex.
void MakeAnticlockwise(std::vector<Vec2>& polygon) {
  float area = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i)
    area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  if (area < 0) std::ranges::reverse(polygon);
}

std::vector<Vec2> Inset(const std::vector<Vec2>& polygon, float distance) {
  std::vector<Vec2> inset;
  for (std::size_t i = 0, count = polygon.size(); i < count; ++i) {
    const Vec2 in = glm::normalize(polygon[i] - polygon[(i + count - 1) % count]);
    const Vec2 out = glm::normalize(polygon[(i + 1) % count] - polygon[i]);
    // Turned left by 90 degrees, this moves both adjoining edges inwards by `distance`. At a right
    // angle with in = (1, 0) and out = (0, 1) it is (1, 1), which shifts the corner by (-1, 1) *
    // distance. The floor of 0.3 keeps the shift from growing without limit at sharp spikes.
    // Neighbouring points must differ, even for a distance of 0, or normalising fails.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
    inset.push_back(polygon[i] + Vec2(-mitre.y, mitre.x) * distance);
  }
  return inset;
}

void AddGridTriangles(std::vector<std::uint32_t>& triangles, int columns, int rows) {
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // A row holds columns + 1 points. A single cell has low = 0 and high = 2 and gives 0 2 3 and
      // 0 3 1, both clockwise for a viewer who sees columns run right and rows run up.
      const std::uint32_t low = row * (columns + 1) + column, high = low + columns + 1;
      triangles.insert(triangles.end(), {low, high, high + 1, low, high + 1, low + 1});
    }
  }
}

template <typename Vector>
std::vector<Vector> Smooth(const std::vector<Vector>& points, int steps) {
  std::vector<Vector> curve;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector b = points[i], c = points[i + 1];
    // A Catmull-Rom curve, which passes through the given points. An end has no neighbour beyond
    // it, so one is made by continuing the line; with only two points the curve is therefore
    // straight.
    const Vector a = i > 0 ? points[i - 1] : 2.f * b - c,
                 d = i + 2 < points.size() ? points[i + 2] : 2.f * c - b;
    for (int step = 0; step < steps; ++step) {
      const float t = Share(step, steps);
      curve.push_back(b + 0.5f * t *
                              (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
  }
  // Each piece leaves out its own end, because the next one starts there. The very last point is
  // added here, so n points give (n - 1) * steps + 1.
  if (!points.empty()) curve.push_back(points.back());
  return curve;
}

}  // namespace

// Asks for the corners row by row, (columns + 1) * (rows + 1) in all. A shape that closes on
// itself must return its first column again for the last.
MeshBuilder& MeshBuilder::Surface(int columns, int rows, const std::function<Point(int, int)>& point) {
  std::vector<Point> points;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) points.push_back(point(column, row));
  }
  std::vector<std::uint32_t> triangles;
  AddGridTriangles(triangles, columns, rows);
  AddShape(std::move(points), std::move(triangles));
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
  const Vec2 half = Vec2(size) / 2.f;
  return Extrude(centre, {-half, {half.x, -half.y}, half, {-half.x, half.y}}, size.z);
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 centre, Vec3 size, float radius) {
  // A sphere cut into its eight octants, which are moved apart to the corners.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  // The centres of the corner spheres lie this far from the middle. The radius was held to half
  // the shortest side, so no component is negative.
  const Vec3 core = size / 2.f - radius;
  const int arc = std::max(style_.detail / 6, 1);
  // Each quarter has arc + 1 columns, as the angle where two quarters meet occurs once for each.
  // With a detail of 12, arc is 2: columns 0 to 2 stand at 0, 45 and 90 degrees, and column 3 is
  // at 90 again but on the next corner. The cells between them form the flat side. Rows work
  // likewise, with one more at each end for the centres of the bottom and top.
  const int columns = 4 * (arc + 1), rows = 2 * (arc + 1) + 1;
  return Surface(columns, rows, [&](int column, int row) {
    if (row == 0 || row == rows) return Point{centre + Vec3(0, row == 0 ? -size.y : size.y, 0) / 2.f};
    const int quarter = column % columns / (arc + 1), half = (row - 1) / (arc + 1);
    const Vec2 around = Circle(column % columns - quarter, 4 * arc);
    // Starts at 270 degrees, the bottom, and climbs to 90. The x of `up` is the distance from the
    // sphere's axis, its y the height.
    const Vec2 up = Circle(3 * arc + row - 1 - half, 4 * arc);
    const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, half == 0 ? -1 : 1, quarter < 2 ? 1 : -1);
    return Point{centre + core * corner + Vec3(around.x * up.x, up.y, around.y * up.x) * radius};
  });
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 centre, Vec3 radii) {
  const int columns = style_.detail, rows = std::max(columns / 2, 3);
  return Surface(columns, rows, [&](int column, int row) {
    // `up` covers half a circle, from the bottom pole to the top one. Its y serves as the radius
    // of the row, so the first and last rows shrink to a point.
    const Vec2 around = Circle(column, columns), up = Circle(row, 2 * rows);
    return Point{centre + Vec3(around.x * up.y, -up.x, around.y * up.y) * radii};
  });
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float from_radius, float to_radius) {
  const Vec3 along = glm::normalize(to - from), side = AnyPerpendicular(along);
  const Ring low{from, along, side, from_radius}, high{to, along, side, to_radius};
  // A ring of radius 0 closes the flat end, and `low` appears twice to part that end from the
  // side. A pointed tip needs no cap.
  if (to_radius == 0) return Loft(*this, {{from, along, side, 0}, low, low, high});
  return Loft(*this, {{from, along, side, 0}, low, low, high, high, {to, along, side, 0}});
}

MeshBuilder& MeshBuilder::Torus(Vec3 centre, float ring_radius, float tube_radius) {
  const int columns = style_.detail, rows = std::max(columns / 3, 6);
  return Surface(columns, rows, [&](int column, int row) {
    // Row 0 is the outermost line of the tube and the rows climb from there, so the outside is the
    // side that is seen.
    const Vec2 around = Circle(column, columns), tube = Circle(row, rows) * tube_radius;
    return Point{centre + Vec3(around.x, 0, around.y) * (ring_radius + tube.x) + Vec3(0, tube.y, 0)};
  });
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile) {
  std::vector<Ring> rings;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const bool corner =
        i > 0 && i + 1 < profile.size() && IsCorner(profile[i - 1], profile[i], profile[i + 1]);
    // A corner gets its ring twice, to crease. The profile (0, 0), (1, 0), (1, 2), (0, 2) has two
    // corners and so gives six rings, a closed cylinder.
    rings.insert(rings.end(), corner ? 2 : 1,
                 {base + Vec3(0, profile[i].y, 0), {0, 1, 0}, {1, 0, 0}, profile[i].x});
  }
  return Loft(*this, rings);
}

MeshBuilder& MeshBuilder::Extrude(Vec3 centre, std::vector<Vec2> polygon, float depth, float bevel) {
  MakeAnticlockwise(polygon);
  const std::vector<Vec2> face = Inset(polygon, bevel);
  const auto count = static_cast<std::uint32_t>(polygon.size());
  std::vector<std::uint32_t> columns;
  for (std::uint32_t i = 0; i < count; ++i) {
    const bool corner = IsCorner(polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]);
    // Corners get two columns, so that the sides meeting there share no points. Corner 0 gets its
    // second from the closing column below: a box has 0 1 1 2 2 3 3 0.
    columns.insert(columns.end(), corner && i > 0 ? 2 : 1, i);
  }
  columns.push_back(0);

  std::vector<Point> points;
  const auto add_rim = [&](const std::vector<Vec2>& outline, float z) {
    for (const std::uint32_t i : columns) points.push_back({centre + Vec3(outline[i], z)});
  };
  // A bevel of half the depth or more leaves no straight part, and the two inner rims become a
  // single one at z = 0. Otherwise a depth of 0.2 with a bevel of 0.05 has rims at 0.1, 0.05,
  // -0.05 and -0.1.
  const float half = depth / 2, straight = std::max(half - bevel, 0.f);
  add_rim(face, half);
  if (bevel > 0) add_rim(polygon, straight);
  if (bevel > 0 && straight > 0) add_rim(polygon, -straight);
  add_rim(face, -half);
  std::vector<std::uint32_t> triangles;
  AddGridTriangles(triangles, static_cast<int>(columns.size()) - 1,
                   static_cast<int>(points.size() / columns.size()) - 1);

  std::vector<std::uint32_t> cap = Triangulate(face);
  for (const float z : {half, -half}) {
    // The indices are offset by the number of points so far, so this must run before the cap's own
    // points are added.
    for (const std::uint32_t index : cap)
      triangles.push_back(static_cast<std::uint32_t>(points.size()) + index);
    for (const Vec2 corner : face) points.push_back({centre + Vec3(corner, z)});
    // Reversing the whole list reverses each triangle too, which turns the second cap to face the
    // other way.
    std::ranges::reverse(cap);
  }
  AddShape(std::move(points), std::move(triangles));
  return *this;
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Vec3>& path, float first_radius, float last_radius) {
  std::vector<Ring> rings;
  Vec3 side = AnyPerpendicular(Tangent(path, 0));
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Vec3 along = Tangent(path, i);
    side = glm::normalize(side -
                          along * glm::dot(side, along));  // Carried along, so that the hose never twists.
    // The taper goes by the count of points, not by distance along the path.
    const float share = Share(static_cast<int>(i), static_cast<int>(path.size()) - 1);
    rings.push_back({path[i], along, side, std::lerp(first_radius, last_radius, share)});
  }
  // Copies, because the insertions below move the rings about.
  const Ring first = rings.front(), last = rings.back();
  // A quarter circle in steps, 3 for a detail of 12. Each ring lies further out and is smaller
  // than the one before, down to a radius of 0, so the ends reach a radius beyond the path.
  const int arc = (style_.detail + 2) / 4;
  for (int step = 1; step <= arc; ++step) {
    const Vec2 dome = Circle(step, 4 * arc);
    rings.insert(rings.begin(), {first.centre - first.along * first.radius * dome.y, first.along, first.side,
                                 first.radius * dome.x});
    rings.push_back(
        {last.centre + last.along * last.radius * dome.y, last.along, last.side, last.radius * dome.x});
  }
  return Loft(*this, rings);
}

MeshBuilder& MeshBuilder::Ribbon(const std::vector<Vec3>& path, float width) {
  return Surface(1, static_cast<int>(path.size()) - 1, [&](int column, int row) {
    // The strip stays level from side to side however the path climbs. A stretch that runs
    // straight up has no such direction and cannot be used.
    const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), Tangent(path, row)));
    return Point{path[row] + right * (column == 0 ? -width : width) / 2.f};
  });
}

MeshBuilder& MeshBuilder::Disc(Vec3 centre, Vec2 radii) {
  return Surface(style_.detail, 1, [&](int column, int row) {
    const Vec2 rim = row == 0 ? Circle(column, style_.detail) * radii : Vec2(0);
    // The whole second row sits at the centre. Colours are given for each point because a flat
    // shape has no bottom and top for the gradient to span.
    return Point{centre + Vec3(rim.x, 0, rim.y), {}, row == 0 ? style_.low_color : style_.high_color};
  });
}

MeshBuilder& MeshBuilder::Picture(Vec3 centre, Vec2 size) {
  return Surface(1, 1, [&](int column, int row) {
    // The picture's v runs downwards, so the upper row gets 0.
    return Point{centre + Vec3((Vec2(column, row) - 0.5f) * size, 0), Vec2(column, 1 - row)};
  });
}

MeshBuilder& MeshBuilder::HeightField(Vec2 min, Vec2 max, float cell,
                                      const std::function<float(Vec2)>& height,
                                      const std::function<Color(Vec3)>& color) {
  // Cells are stretched to fit the area exactly, and there is at least one each way. A width of 10
  // with a cell of 3 gives 3 cells of 3.33.
  const glm::ivec2 cells = glm::max(glm::round((max - min) / cell), 1.f);
  return Surface(cells.x, cells.y, [&](int column, int row) {
    const Vec2 share = Vec2(column, row) / Vec2(cells), at = glm::mix(min, max, share);
    Point point{{at.x, height(at), at.y}, {share.x, 1 - share.y}};
    if (color) point.color = color(point.position);
    // From the height itself, so that fields side by side shade alike along the edge they share.
    const float step = cell / 2;
    // Samples lie half a cell to either side, so `height` must also answer a little outside `min`
    // and `max`. A slope of 1 along x gives the normal (-1, 1, 0).
    const float slope_x = (height(at + Vec2(step, 0)) - height(at - Vec2(step, 0))) / (2 * step);
    const float slope_z = (height(at + Vec2(0, step)) - height(at - Vec2(0, step))) / (2 * step);
    point.normal = Vec3(-slope_x, 1, -slope_z);
    return point;
  });
}

std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps) {
  return Smooth(points, steps);
}
std::vector<Vec2> SmoothProfile(const std::vector<Vec2>& points, int steps) {
  return Smooth(points, steps);
}

std::vector<Vec2> StarPolygon(int points, float outer_radius, float inner_radius) {
  std::vector<Vec2> star;
  for (int i = 0; i < 2 * points; ++i) {
    const Vec2 around = Circle(i, 2 * points);
    // Swapping x and y puts the first point at the top and makes the order clockwise, which
    // `Extrude` reverses.
    star.push_back(Vec2(around.y, around.x) * (i % 2 == 0 ? outer_radius : inner_radius));
  }
  return star;
}

std::vector<Vec2> HeartPolygon(float width) {
  std::vector<Vec2> heart = {{0, -0.46f},    {0.26f, -0.25f}, {0.45f, -0.01f}, {0.5f, 0.18f},
                             {0.43f, 0.36f}, {0.27f, 0.44f},  {0.11f, 0.4f},   {0, 0.27f}};
  // Mirrors the right half, leaving out the tip and the notch: they lie on the axis and would
  // otherwise appear twice. The 8 points become 14.
  for (std::size_t i = heart.size() - 2; i > 0; --i) heart.emplace_back(-heart[i].x, heart[i].y);
  for (Vec2& point : heart) point *= width;
  return heart;
}

}  // namespace orbly
