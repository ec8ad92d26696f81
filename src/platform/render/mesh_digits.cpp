/*
 * Draws a numeral as strokes of a round pen. Each stroke's points are scaled down, smoothed into a
 * path and swept as a tube, and one builder merges the tubes into the mesh returned. Bends within
 * a stroke come out round, while strokes that share an end point can meet at a sharp angle.
 */
#include "platform/render/mesh_digits.h"

#include "platform/render/mesh_builder.h"

namespace orbly {
namespace {

// With points up to 0.39 above and below the middle, this radius brings the height to 2 * (0.39 +
// 0.11) = 1.
constexpr float kPenRadius = 0.11f;

/// The points that the pen passes through, in hundredths of the height.
using Stroke = std::vector<Vec2>;

const std::vector<Stroke>& Strokes(int digit) {
  static const std::array<std::vector<Stroke>, 10> kDigits = {{
      {{{0, 39}, {18, 28}, {24, 0}, {18, -28}, {0, -39}, {-18, -28}, {-24, 0}, {-18, 28}, {0, 39}}},
      {{{-16, 24}, {5, 39}}, {{5, 39}, {5, -39}}},
      {{{-22, 24}, {-2, 39}, {20, 28}, {14, 0}, {-22, -39}}, {{-22, -39}, {23, -39}}},
      {{{-20, 30}, {2, 39}, {19, 26}, {12, 9}, {-3, 3}},
       {{-3, 3}, {18, -6}, {21, -27}, {0, -39}, {-22, -29}}},
      {{{-5, 39}, {-25, -16}}, {{-25, -16}, {26, -16}}, {{13, 14}, {13, -39}}},
      {{{19, 39}, {-16, 39}}, {{-16, 39}, {-19, 5}}, {{-19, 5}, {6, 9}, {23, -12}, {8, -37}, {-21, -32}}},
      {{{14, 39}, {-12, 24}, {-23, -12}, {-10, -37}, {14, -35}, {23, -14}, {6, 5}, {-20, -6}}},
      {{{-23, 39}, {23, 39}}, {{23, 39}, {4, 2}, {-7, -39}}},
      {{{0, 4}, {19, 21}, {0, 39}, {-19, 21}, {0, 4}, {22, -16}, {13, -36}, {-13, -36}, {-22, -16}, {0, 4}}},
      {{{-14, -39}, {12, -24}, {23, 12}, {10, 37}, {-14, 35}, {-23, 14}, {-6, -5}, {20, 6}}},
  }};
  // Throws std::out_of_range for a digit outside 0 to 9.
  return kDigits.at(digit);
}

}  // namespace

Mesh DigitMesh(int digit) {
  MeshBuilder builder;
  builder.Detail(6);
  for (const Stroke& stroke : Strokes(digit)) {
    std::vector<Vec3> path;
    for (const Vec2 point : stroke) path.emplace_back(point / 100.f, 0);
    // Smoothing two points gives a straight line, so one piece is enough for it.
    builder.Tube(SmoothPath(path, stroke.size() > 2 ? 3 : 1), kPenRadius);
  }
  return builder.Build();
}

}  // namespace orbly
