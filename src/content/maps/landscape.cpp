#include "content/maps/landscape.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <memory>
#include <optional>

#include <fmt/core.h>

#include "content/maps/map_creatures.h"
#include "content/maps/map_props.h"
#include "platform/base/background.h"
#include "platform/base/random.h"
#include "platform/render/mesh_builder.h"

namespace orbly {
namespace {

/// The landscape is cut into stretches of this length, each one renderer, so that a view skips the rest.
constexpr float kStretch = 10;
/// How far the land reaches on each side, and before the first and after the last level. The side reach
/// lies on the ground's grid, so that the cells of neighbouring stretches meet point for point.
constexpr float kSideReach = 25;
constexpr float kBefore = 24;
constexpr float kAfter = 64;
/// Streams cross the path between two levels, once every this far.
constexpr float kStreamEvery = 64;
constexpr float kStreamFirst = 30;
constexpr float kStreamHalfWidth = 1.2f;
/// The level land around the path, from its middle.
constexpr float kLevelLand = 2.6f;
/// Groups of props, on top of the single plants.
constexpr int kGroupsInStretch = 2;

enum class Water { kNone, kStreams, kSea, kIce, kGlowingStreams };

/// What makes a chapter's land its own.
struct Dressing {
  Color grass_low, grass_high;
  Color path;
  Color water;
  Water water_kind;
  float hills;       ///< Height of the rolling land beside the path.
  int plants;        ///< Trees, bushes and such in each stretch.
  int wayside;       ///< Small things at the path's edge in each stretch.
  int ground_spots;  ///< Soft spots of colour in each stretch.
  Foliage leaves, leaves_other;
  Color patch;  ///< Broad patches over the ground: clover, dune grass, fallen leaves, blue drifts, moss.
  std::array<Color, 2>
      spots;  ///< Smaller soft spots: blossom, wet sand, red leaves, ice shine, glowing moss.
};

const Dressing& DressingOf(const Chapter& chapter) {
  static const Dressing kDressings[] = {
      {Rgb(0x6cc04a),
       Rgb(0xa5e070),
       Rgb(0xf3d9a4),
       Rgb(0x5cc8f5, 0.8f),
       Water::kStreams,
       1.6f,
       4,
       3,
       3,
       {Rgb(0x3f9a3a), Rgb(0x8fdc5a)},
       {Rgb(0xe06a9a), Rgb(0xffb8d4)},
       Rgb(0x4fa83e),
       {Rgb(0xffc4dc), Rgb(0x58b040)}},
      {Rgb(0xe8c98a),
       Rgb(0xfbe6b4),
       Rgb(0xfff3dc),
       Rgb(0x3ab8e8, 0.82f),
       Water::kSea,
       0.8f,
       4,
       3,
       3,
       {Rgb(0x2f9a4a), Rgb(0x7fdc5a)},
       {Rgb(0x4aa85a), Rgb(0xa8e878)},
       Rgb(0xb5cc6a),
       {Rgb(0xd9b47a), Rgb(0x9fc466)}},
      {Rgb(0x8aa84a),
       Rgb(0xc8c868),
       Rgb(0xd9b48a),
       Rgb(0x4aa8d8, 0.8f),
       Water::kStreams,
       2.2f,
       4,
       3,
       3,
       {Rgb(0xd0502a), Rgb(0xff9a3c)},
       {Rgb(0xc07a1a), Rgb(0xffd23f)},
       Rgb(0xe0863a),
       {Rgb(0xc8482a), Rgb(0xffc23a)}},
      {Rgb(0xc4d6f0),
       Rgb(0xf4f8ff),
       Rgb(0xb9c8e8),
       Rgb(0xaee4ff, 0.85f),
       Water::kIce,
       2.6f,
       3,
       4,
       3,
       {Rgb(0x2f7a5a), Rgb(0x5fae7a)},
       {Rgb(0x2f7a5a), Rgb(0x5fae7a)},
       Rgb(0x98b2e8),
       {Rgb(0xa8d4ff), Rgb(0x8eaae4)}},
      {Rgb(0x2a4a6a),
       Rgb(0x3f6a8a),
       Rgb(0x7a72c0),
       Rgb(0x7af0ff, 0.7f),
       Water::kGlowingStreams,
       1.4f,
       3,
       5,
       5,
       {Rgb(0x3a3a8a), Rgb(0x6a5fc8)},
       {Rgb(0x8a3a9a), Rgb(0xd07ae0)},
       Rgb(0x30607e),
       {Rgb(0x3ab8b0), Rgb(0x7a5ad0)}},
  };
  return kDressings[chapter.number - 1];
}

bool HasStreams(const Chapter& chapter) {
  const Water kind = DressingOf(chapter).water_kind;
  return kind == Water::kStreams || kind == Water::kGlowingStreams;
}

/// How much a place lies in a stream's bed: 1 in its middle, 0 away from it.
float StreamShare(const Chapter& chapter, float z) {
  if (!HasStreams(chapter) || z < kStreamFirst - 4) return 0;
  const float from = std::fmod(z - kStreamFirst + kStreamEvery / 2, kStreamEvery) - kStreamEvery / 2;
  return std::clamp(1.5f - std::abs(from) / kStreamHalfWidth, 0.f, 1.f);
}

float Smooth(float from, float to, float value) {
  const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

/// The height of the land itself, below any bridge.
float TerrainHeight(const Chapter& chapter, Vec2 place) {
  const Dressing& dressing = DressingOf(chapter);
  const float side = place.x - PathX(place.y);
  const float away = std::abs(side);
  const float rolling = 0.5f + 0.5f * std::sin(place.x * 0.37f + 0.7f) * std::sin(place.y * 0.21f + 1.3f);
  // Flat a ground square beyond the level land, so that no square of the ground slopes up into the path.
  float height = dressing.hills * rolling * Smooth(kLevelLand + 1, 8.5f, away);
  if (chapter.number == 4) height += 2.2f * Smooth(9, 20, away);  // Snowy slopes rise towards the peaks.
  if (dressing.water_kind == Water::kSea && side > 0) height -= 1.4f * Smooth(4.5f, 8, side);
  // Streams cut their bed through the hills too.
  const float stream = StreamShare(chapter, place.y);
  height = height * (1 - stream) - 0.9f * stream;
  return height;
}

/// The water's surface, where there is water.
float WaterLevel(const Chapter& chapter) {
  return DressingOf(chapter).water_kind == Water::kIce ? 0.02f : -0.32f;
}

Color GroundColor(const Chapter& chapter, Vec3 point) {
  const Dressing& dressing = DressingOf(chapter);
  const float mottle = 0.5f + 0.5f * std::sin(point.x * 1.7f + std::sin(point.z * 0.9f) * 2) *
                                  std::cos(point.z * 1.3f - point.x * 0.4f);
  Color color = glm::mix(dressing.grass_low, dressing.grass_high, 0.35f + 0.4f * mottle + 0.12f * point.y);
  // Broad patches away from the path, so that the land is never one flat colour.
  const float patches = std::sin(point.x * 0.31f + 1.1f) * std::sin(point.z * 0.23f + 0.4f) +
                        0.6f * std::sin(point.x * 0.17f - point.z * 0.29f);
  const float beside = Smooth(kLevelLand, kLevelLand + 3, std::abs(point.x - PathX(point.z)));
  color = glm::mix(color, dressing.patch, 0.6f * beside * Smooth(0.35f, 0.95f, patches));
  if (dressing.water_kind == Water::kSea && point.x - PathX(point.z) > 3.5f) {
    color = glm::mix(color, Rgb(0xf7e2b0), Smooth(3.5f, 5, point.x - PathX(point.z)));
  }
  if (point.y < -0.15f) color = glm::mix(color, Rgb(0xb8a27a), Smooth(-0.15f, -0.6f, point.y));
  color.a = 1;
  return color;
}

/// Whether something `radius` across at (x, z) would reach into the clearing of the nearest level.
bool InAClearing(const Chapter& chapter, Vec2 place, float radius) {
  const float last_z = static_cast<float>(chapter.LevelCount() - 1) * kLevelSpacing;
  const float level_z = std::clamp(std::round(place.y / kLevelSpacing) * kLevelSpacing, 0.f, last_z);
  return glm::distance(place, Vec2(PathX(level_z), level_z)) < kLevelClearing + radius + 0.3f;
}

/// Whether something `radius` across at (x, z) would stand in the way of the view to the buttons of the next
/// two levels ahead, which it would hide on a tall screen.
bool BeforeALevel(const Chapter& chapter, Vec2 place, float radius) {
  const float last_z = static_cast<float>(chapter.LevelCount() - 1) * kLevelSpacing;
  const float next_z = std::ceil(place.y / kLevelSpacing) * kLevelSpacing;
  for (float level_z = next_z; level_z <= std::min(next_z + kLevelSpacing, last_z);
       level_z += kLevelSpacing) {
    if (level_z - place.y < 8 && std::abs(place.x - PathX(level_z)) < kLevelClearing + radius) return true;
  }
  return false;
}

/// Whether something `radius` across at (x, z) would reach the box of a thing that stands there already.
bool Crowded(const std::vector<Bounds>& taken, Vec2 place, float radius) {
  return std::ranges::any_of(taken, [&](const Bounds& other) {
    const Vec2 nearest = glm::clamp(place, Vec2(other.min.x, other.min.z), Vec2(other.max.x, other.max.z));
    return glm::distance(place, nearest) < radius;
  });
}

/// A spot on the land away from the path, the water and the things in `taken`, or nothing. Unless the thing
/// lies `flat`, also out of the levels' clearings and the views to their buttons.
std::optional<Vec3> FreeSpot(const Chapter& chapter, const std::vector<Bounds>& taken, Random& random,
                             float z0, float radius, float nearest, float farthest, bool flat = false) {
  for (int attempt = 0; attempt < 6; ++attempt) {
    const float z = z0 + random.Uniform(0, kStretch);
    const float side = random.Between(0, 1) == 0 ? -1.f : 1.f;
    const float away = random.Uniform(nearest, farthest) + radius;
    const float x = PathX(z) + side * away;
    if (std::abs(x) > kSideReach - 2 || StreamShare(chapter, z) > 0 || StreamShare(chapter, z + radius) > 0 ||
        StreamShare(chapter, z - radius) > 0) {
      continue;
    }
    if (DressingOf(chapter).water_kind == Water::kSea && x - PathX(z) > 4.5f) continue;
    const bool in_the_way = InAClearing(chapter, {x, z}, radius) || BeforeALevel(chapter, {x, z}, radius);
    if ((in_the_way && !flat) || Crowded(taken, {x, z}, radius)) {
      continue;
    }
    return Vec3(x, TerrainHeight(chapter, {x, z}), z);
  }
  return std::nullopt;
}

/// A spot close beside the path, between two levels' clearings and clear of the things in `taken`, or
/// nothing.
std::optional<Vec3> SpotBesideThePath(const Chapter& chapter, const std::vector<Bounds>& taken,
                                      Random& random, float z0, float radius) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const float z = z0 + random.Uniform(0, kStretch);
    const float side = random.Between(0, 1) == 0 ? -1.f : 1.f;
    const float x = PathX(z) + side * (kPathHalfWidth + 0.5f + radius + random.Uniform(0, 2.4f));
    if (InAClearing(chapter, {x, z}, radius) || Crowded(taken, {x, z}, radius)) continue;
    if (StreamShare(chapter, z) > 0 || StreamShare(chapter, z - radius - 1) > 0 ||
        StreamShare(chapter, z + radius + 1) > 0) {
      continue;
    }
    return Vec3(x, TerrainHeight(chapter, {x, z}), z);
  }
  return std::nullopt;
}

/// Small things at the path's edge: they fill the near view, where the land beside the path is all there is.
/// The snow and the night have the more kinds, since their ground, pale or dark, shows little on its own.
void AddWaysideThing(MeshBuilder& mesh, const Chapter& chapter, Vec3 at, Random& random) {
  const int pick = random.Below(chapter.number == 4 ? 5 : chapter.number == 5 ? 6 : 3);
  switch (chapter.number * 10 + pick) {
    case 10:
    case 11:
      return AddFlowers(mesh, at, random);
    case 20:
      return AddRock(mesh, at, 0.6f, Rgb(0xd8c8b0));
    case 21:
      return AddStarfish(mesh, at, random.Uniform(0, 72),
                         random.Between(0, 1) ? Rgb(0xff7a5a) : Rgb(0xffb03a));
    case 31:
      return AddMushroom(mesh, at, 0.6f, Rgb(0xffb03a));
    case 30:
      return AddPumpkin(mesh, at, 0.8f);
    case 40:
    case 41:
      return AddHolly(mesh, at, random.Uniform(0.8f, 1.1f), random);
    case 42:
      return AddRock(mesh, at, 0.6f, Rgb(0xaab4d8));
    case 43:
      return AddPine(mesh, at, random.Uniform(0.45f, 0.6f), DressingOf(chapter).leaves, true);
    case 44:
      return AddCrystal(mesh, at, 0.6f, Rgb(0x9ae0ff));
    case 50:
      return AddLantern(mesh, at, Rgb(0xffe38a));
    case 51:
      return AddCrystal(mesh, at, 0.6f, Rgb(0xff9ae8));
    case 52:
      return AddFlowers(mesh, at, random, true);
    case 53:
      return AddStarStone(mesh, at, random.Uniform(0, 72), Rgb(0xffe38a));
    case 54:
      return AddStarStone(mesh, at, random.Uniform(0, 72), Rgb(0x9af4ff));
    case 55:
      return AddMushroom(mesh, at, 0.6f, Rgb(0xff9ae8), true);
    default:
      return AddFlowers(mesh, at, random);
  }
}

/// A soft spot of colour over the ground, following its rise and fall in rings close enough that the ground
/// never shows through, faded out towards its rim.
void AddGroundSpot(MeshBuilder& mesh, const Chapter& chapter, Vec3 at, Vec2 radii, Color color) {
  constexpr int kSides = 8;
  constexpr int kRings = 2;
  // Far enough over the ground that its rise between the rings never cuts through.
  constexpr float kSpotLift = 0.15f;
  mesh.Outline(0).Material(kClearPart);
  mesh.Surface(kSides, kRings, [&](int column, int row) {
    const float around = Radians(360.f * static_cast<float>(column) / kSides);
    const float out = 1 - static_cast<float>(row) / kRings;
    const Vec2 rim = Vec2(std::cos(around), std::sin(around)) * radii * out;
    const Vec2 place{at.x + rim.x, at.z + rim.y};
    return MeshBuilder::Point{{place.x, TerrainHeight(chapter, place) + kSpotLift, place.y},
                              {},
                              Color(Vec3(color), 0.85f * Smooth(1, 0.35f, out))};
  });
  mesh.Material(kLitPart).Outline(1);
}

/// `at`, raised to the highest ground within `radius`: a flat thing there sits on the land, not in it.
Vec3 OnHighestGround(const Chapter& chapter, Vec3 at, float radius) {
  for (int step = 0; step < 8; ++step) {
    const float around = Radians(45.f * static_cast<float>(step));
    at.y = std::max(
        at.y, TerrainHeight(chapter, Vec2(at.x, at.z) + Vec2(std::cos(around), std::sin(around)) * radius));
  }
  return at;
}

/// A sled at the end of the two grooves that it left in the snow, a gentle curve over the ground about `at`,
/// heading along `turn` degrees from the way ahead, or the other way where that one would end nearer the
/// path.
void AddSledRun(MeshBuilder& mesh, const Chapter& chapter, Vec3 at, float turn) {
  constexpr int kSteps = 6;
  constexpr float kLength = 3.2f, kGauge = 0.48f, kBend = 0.9f;
  const float heading = Radians(turn);
  Vec2 ahead{std::sin(heading), std::cos(heading)};
  if (std::abs(at.x + ahead.x - PathX(at.z + ahead.y)) < std::abs(at.x - PathX(at.z))) ahead = -ahead;
  const Vec2 across{ahead.y, -ahead.x};
  const auto along = [&](float t, float side) {
    return Vec2(at.x, at.z) + ahead * (t * kLength) + across * (side * kGauge + kBend * t * t);
  };
  mesh.Outline(0).Material(kClearPart).Paint(Rgb(0x7890c8, 0.8f));
  for (const float side : {-0.5f, 0.5f}) {
    std::vector<Vec3> groove;
    for (int step = 0; step <= kSteps; ++step) {
      const Vec2 place = along(static_cast<float>(step) / kSteps - 0.5f, side);
      // Far enough over the ground that its rise between the ground's corners never hides them.
      groove.emplace_back(place.x, TerrainHeight(chapter, place) + 0.3f, place.y);
    }
    mesh.Ribbon(groove, 0.1f);
  }
  mesh.Material(kLitPart).Outline(1);
  // Where the grooves end, turned the way that they bend (its front is its -z), with the snow that it pushed
  // up as it stopped.
  const Vec2 end = along(0.5f + 0.5f / kLength, 0);
  const Vec2 last = glm::normalize(along(0.5f, 0) - along(0.4f, 0));
  AddSled(mesh, OnHighestGround(chapter, {end.x, TerrainHeight(chapter, end), end.y}, 0.6f),
          Degrees(std::atan2(last.x, last.y)) + 180);
  const Vec2 drift = end + last * 0.8f;
  AddSnowdrift(mesh, OnHighestGround(chapter, {drift.x, TerrainHeight(chapter, drift), drift.y}, 0.3f), 0.6f);
}

void AddPlant(MeshBuilder& mesh, const Chapter& chapter, Vec3 at, Random& random) {
  const Dressing& dressing = DressingOf(chapter);
  const float size = random.Uniform(0.85f, 1.25f);
  const int pick = random.Below(10);
  switch (chapter.number) {
    case 1:
      if (pick < 4) return AddRoundTree(mesh, at, size, dressing.leaves, random);
      if (pick < 6) return AddRoundTree(mesh, at, size, dressing.leaves_other, random);
      if (pick < 8) return AddBush(mesh, at, size, dressing.leaves);
      return AddFlowers(mesh, at, random);
    case 2:
      if (pick < 3) return AddPalm(mesh, at, size, random);
      if (pick < 4) return AddBush(mesh, at, size * 0.8f, dressing.leaves_other);
      if (pick < 8) return AddRock(mesh, at, size * 0.8f, Rgb(0xd8c8b0));
      return AddUmbrella(mesh, at, random.Between(0, 1) ? Rgb(0xf5405f) : Rgb(0x3aa0f0));
    case 3:
      if (pick < 4)
        return AddRoundTree(mesh, at, size, pick % 2 ? dressing.leaves : dressing.leaves_other, random);
      if (pick < 6) return AddPine(mesh, at, size, {Rgb(0x2f6a3a), Rgb(0x5f9a4a)}, false);
      if (pick < 8) return AddMushroom(mesh, at, size * 0.9f, Rgb(0xe8485f));
      return AddLog(mesh, at, random.Uniform(0, 180));
    case 4:
      if (pick < 6) return AddPine(mesh, at, size, dressing.leaves, true);
      if (pick < 8) return AddRock(mesh, at, size, Rgb(0xaab4d8));
      if (pick < 9) return AddCrystal(mesh, at, size * 0.8f, Rgb(0x9ae0ff));
      return AddSnowman(mesh, at);
    default:
      if (pick < 3)
        return AddRoundTree(mesh, at, size, pick % 2 ? dressing.leaves : dressing.leaves_other, random);
      if (pick < 5) return AddMushroom(mesh, at, size, Rgb(0x7af0ff), true);
      if (pick < 7) return AddCrystal(mesh, at, size, pick % 2 ? Rgb(0xff9ae8) : Rgb(0x9ae0ff));
      if (pick < 8) return AddLantern(mesh, at, Rgb(0xffe38a));
      return AddFlowers(mesh, at, random, true);
  }
}

void AddLandmark(MeshBuilder& mesh, const Chapter& chapter, Vec3 at, int which) {
  switch (chapter.number * 10 + which % 3) {
    case 10:
      return AddWindmill(mesh, at);
    case 11:
      return AddCottage(mesh, at, Rgb(0xf5405f));
    case 12:
      return AddCottage(mesh, at, Rgb(0x3aa0f0));
    case 20:
      return AddLighthouse(mesh, at);
    case 21:
      return AddCottage(mesh, at, Rgb(0x2bb8a8));
    case 22:
      return AddUmbrella(mesh, at, Rgb(0xffc21a));
    case 30:
      return AddCabin(mesh, at);
    case 31:
      return AddCottage(mesh, at, Rgb(0xc0503a));
    case 32:
      return AddMushroom(mesh, at, 3.2f, Rgb(0xe8485f));
    case 40:
      return AddIgloo(mesh, at);
    case 41:
      return AddCabin(mesh, at);
    case 42:
      return AddSnowman(mesh, at);
    case 50:
      return AddGazebo(mesh, at);
    case 51:
      return AddMoonTower(mesh, at);
    default:
      return AddMushroom(mesh, at, 3, Rgb(0x7af0ff), true);
  }
}

/// Moves the triangles of `part` out of `mesh` into a mesh of their own, with the vertices that they use.
Mesh TakePart(Mesh& mesh, int part) {
  Mesh taken;
  if (part >= std::ssize(mesh.parts)) return taken;
  taken.parts.resize(part + 1);
  std::vector<std::uint32_t> moved_to(mesh.vertices.size(), UINT32_MAX);
  for (const auto list : {&MeshPart::outlined, &MeshPart::plain}) {
    for (const std::uint32_t index : mesh.parts[part].*list) {
      if (moved_to[index] == UINT32_MAX) {
        moved_to[index] = static_cast<std::uint32_t>(taken.vertices.size());
        taken.vertices.push_back(mesh.vertices[index]);
      }
      (taken.parts[part].*list).push_back(moved_to[index]);
    }
  }
  mesh.parts[part] = {};
  taken.bounds = BoundsOf(taken.vertices);
  return taken;
}

/// A stretch's mesh cut into cells, across in five columns (the path's, and two on each side of it) and along
/// in four rows a ground square deep, so that a view skips the cells outside it: near the viewer it sees
/// little more than the path.
class StretchCells {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 4;
  static constexpr float kGroundCell = 2.5f;

  explicit StretchCells(float z0) : z0_(z0) {
    float path_min = PathX(z0), path_max = path_min;
    for (float z = z0; z <= z0 + kStretch; z += 0.5f) {
      path_min = std::min(path_min, PathX(z));
      path_max = std::max(path_max, PathX(z));
    }
    // On the ground's grid, a cell beyond the level land where the path bends furthest.
    const auto on_grid = [](float x) { return std::round(x / kGroundCell) * kGroundCell; };
    const float left = on_grid(path_min - kLevelLand - kGroundCell);
    const float right = on_grid(path_max + kLevelLand + kGroundCell);
    edges_ = {-kSideReach, left - 2 * kGroundCell, left, right, right + 2 * kGroundCell, kSideReach};
  }

  MeshBuilder& At(float x, float z) { return builders_[Row(z) * kColumns + Column(x)]; }
  MeshBuilder& At(Vec3 place) { return At(place.x, place.z); }

  /// The corners of each cell on the ground, with its builder.
  template <typename Visit>
  void ForEachCell(Visit visit) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const float z = z0_ + kStretch * static_cast<float>(row) / kRows;
        visit(builders_[row * kColumns + column], Vec2(edges_[column], z),
              Vec2(edges_[column + 1], z + kStretch / kRows));
      }
    }
  }

  static constexpr int kCount = kColumns * kRows;

  /// Each cell's lit and glowing parts, then each cell's see-through parts on their own.
  std::vector<Mesh> Build() {
    std::vector<Mesh> meshes(2 * kCount);
    for (int cell = 0; cell < kCount; ++cell) {
      meshes[cell] = builders_[cell].Build();
      meshes[kCount + cell] = TakePart(meshes[cell], kClearPart);
    }
    return meshes;
  }

 private:
  int Column(float x) const {
    int column = 0;
    while (column < kColumns - 1 && x >= edges_[column + 1]) ++column;
    return column;
  }
  int Row(float z) const {
    return std::clamp(static_cast<int>((z - z0_) / (kStretch / kRows)), 0, kRows - 1);
  }

  float z0_;
  std::array<float, kColumns + 1> edges_{};
  std::array<MeshBuilder, kCount> builders_;
};

/// The parts of `mesh` that stand up from the ground: not its shadows, water or glass.
std::optional<PropShape> UprightShape(const Mesh& mesh) {
  std::optional<PropShape> shape;
  for (const int material : {kLitPart, kGlowPart}) {
    if (material >= std::ssize(mesh.parts)) break;
    for (const auto list : {&MeshPart::outlined, &MeshPart::plain}) {
      for (const std::uint32_t index : mesh.parts[material].*list) {
        const Vec3 point = mesh.vertices[index].position;
        if (!shape) shape = PropShape{{point, point}, {}};
        shape->box.min = glm::min(shape->box.min, point);
        shape->box.max = glm::max(shape->box.max, point);
        shape->points.push_back(point);
      }
    }
  }
  return shape;
}

/// Puts the things of a stretch into its cells, each modelled on its own so that its box is known: those
/// placed later keep off it, and the tests can see where it stands.
class Placer {
 public:
  Placer(StretchCells& cells, std::vector<PropShape>* upright) : cells_(cells), upright_(upright) {}

  /// What stands or lies on the land so far, shadows and water included.
  const std::vector<Bounds>& taken() const { return taken_; }

  /// Models a thing with `model` into the cell at `at`.
  template <typename Model>
  void Add(Vec3 at, Model&& model) {
    MeshBuilder thing;
    model(thing);
    const Mesh mesh = thing.Build();

    if (mesh.vertices.empty()) return;
    taken_.push_back(mesh.bounds);
    if (upright_) {
      if (std::optional<PropShape> standing = UprightShape(mesh)) upright_->push_back(std::move(*standing));
    }
    cells_.At(at).Append(mesh);
  }

 private:
  StretchCells& cells_;
  std::vector<PropShape>* upright_;
  std::vector<Bounds> taken_;
};

/// The far scenery that closes the view at the sides: mountains, a wood's edge, the sea's boats.
void AddBackdrop(Placer& place, const Chapter& chapter, float z0, Random& random) {
  const Dressing& dressing = DressingOf(chapter);
  for (const float side : {-1.f, 1.f}) {
    if (random.Below(3) != 0) continue;
    const float z = z0 + random.Uniform(1, kStretch - 1);
    const float x = PathX(z) + side * random.Uniform(13, 17);
    if (std::abs(x) > kSideReach) continue;
    const Vec3 at{x, TerrainHeight(chapter, {x, z}), z};
    place.Add(at, [&](MeshBuilder& mesh) {
      if (chapter.number == 2 && side > 0) {
        AddBoat(mesh, {x, WaterLevel(chapter), z}, random.Between(0, 1) ? Rgb(0xf5405f) : Rgb(0xffc21a));
      } else if (chapter.number == 4 || chapter.number == 3) {
        AddMountain(mesh, at + Vec3(0, -0.3f, 0), random.Uniform(1.6f, 2.4f), chapter.number == 4);
      } else {
        AddRoundTree(mesh, at, random.Uniform(1.6f, 2.2f), dressing.leaves, random);
      }
    });
  }
}

/// Groups of things of the chapter's kind, beside the path: a meadow's flower beds and ponds, the shore's
/// huts, the woods' pumpkin patches and hay, the peaks' pine groves and snowmen, the garden's mushroom rings.
void AddGroup(MeshBuilder& mesh, const Chapter& chapter, Vec3 at, Random& random) {
  const Dressing& dressing = DressingOf(chapter);
  const auto on_ground = [&](float dx, float dz) {
    return Vec3(at.x + dx, TerrainHeight(chapter, {at.x + dx, at.z + dz}), at.z + dz);
  };
  const int pick = random.Below(3);
  switch (chapter.number * 10 + pick) {
    case 10:
      AddFlowerBed(mesh, OnHighestGround(chapter, at, 1.4f), random);
      return AddFence(mesh, on_ground(-1.6f, -1.1f), on_ground(1.6f, -1.1f));
    case 11:
      AddPond(mesh, OnHighestGround(chapter, at, 1.6f), 1.3f, dressing.water, random);
      return AddBush(mesh, on_ground(1.7f, 0.6f), 0.8f, dressing.leaves_other);
    case 12:
      AddBush(mesh, on_ground(-0.6f, 0), 0.9f, dressing.leaves);
      AddBush(mesh, on_ground(0.5f, 0.3f), 0.7f, dressing.leaves_other);
      return AddFlowers(mesh, on_ground(0, -0.9f), random);
    case 20:
      AddBeachHut(mesh, at, random.Between(0, 1) ? Rgb(0x3aa0f0) : Rgb(0xf5405f));
      return AddUmbrella(mesh, on_ground(1.6f, -0.6f), Rgb(0xffc21a));
    case 21:
      AddRock(mesh, at, 1.1f, Rgb(0xd8c8b0));
      AddRock(mesh, on_ground(0.8f, 0.5f), 0.7f, Rgb(0xc8b8a0));
      return AddPalm(mesh, on_ground(-0.7f, 0.6f), 1, random);
    case 22:
      AddUmbrella(mesh, at, Rgb(0x2bb8a8));
      return AddBush(mesh, on_ground(-1.2f, 0.4f), 0.7f, dressing.leaves_other);
    case 30:
      for (const Vec2 spot : {Vec2(-0.6f, 0), Vec2(0.4f, 0.4f), Vec2(0.3f, -0.7f)}) {
        AddPumpkin(mesh, on_ground(spot.x, spot.y), random.Uniform(0.8f, 1.2f));
      }
      return;
    case 31:
      AddHayBale(mesh, at, random.Uniform(-30, 30));
      AddHayBale(mesh, on_ground(1.1f, 0.4f), random.Uniform(60, 120));
      return AddPumpkin(mesh, on_ground(-0.6f, -0.7f), 0.9f);
    case 32:
      AddLog(mesh, at, random.Uniform(0, 180));
      AddMushroom(mesh, on_ground(0.7f, -0.4f), 0.8f, Rgb(0xe8485f));
      return AddMushroom(mesh, on_ground(-0.5f, -0.6f), 0.6f, Rgb(0xffb03a));
    case 41:
      AddRock(mesh, at, 1, Rgb(0xaab4d8));
      AddRock(mesh, on_ground(-0.8f, 0.4f), 0.6f, Rgb(0xb9c8e8));
      return AddCrystal(mesh, on_ground(0.6f, 0.5f), 0.9f, Rgb(0x9ae0ff));
    case 40:
      for (const Vec2 spot : {Vec2(-0.7f, 0.2f), Vec2(0.6f, 0.5f), Vec2(0, -0.6f)}) {
        AddPine(mesh, on_ground(spot.x, spot.y), random.Uniform(0.8f, 1.3f), dressing.leaves, true);
      }
      return;
    case 42:
      AddSnowman(mesh, at);
      return AddRock(mesh, on_ground(0.9f, 0.3f), 0.8f, Rgb(0xaab4d8));
    case 50:
      for (int cap = 0; cap < 4; ++cap) {
        const float around = Radians(90.f * static_cast<float>(cap) + 20);
        AddMushroom(mesh, on_ground(std::cos(around), std::sin(around) * 0.8f), random.Uniform(0.6f, 0.9f),
                    cap % 2 ? Rgb(0xff9ae8) : Rgb(0x7af0ff), true);
      }
      return;
    case 51:
      AddCrystal(mesh, at, 1.2f, Rgb(0x9ae0ff));
      return AddCrystal(mesh, on_ground(0.7f, 0.3f), 0.7f, Rgb(0xff9ae8));
    default:
      AddPond(mesh, OnHighestGround(chapter, at, 1.5f), 1.2f, dressing.water, random);
      return AddFlowers(mesh, on_ground(1.6f, 0.2f), random, true);
  }
}

/// Landmarks stand about every this far along the way, the first this far from the first level.
constexpr float kLandmarkEvery = 40;
constexpr float kLandmarkFirst = 6;

/// How well a landmark at `at` is framed on the narrowest screen (480 across, however tall) from the levels
/// that lead up to it, where it stands up the screen ahead of the player: the least room left between it and
/// a side of the screen, as a share of the half width there. Below 0 a side cuts it.
float LandmarkFraming(const Chapter& chapter, Vec3 at) {
  // About as big as the largest of them, a lighthouse.
  constexpr float kRadius = 1.3f;
  constexpr float kHeight = 5.7f;
  // Further back, it is small and high up the screen, where the view is wide.
  constexpr float kFarthest = 20;
  const float pitch = Radians(kMapCameraPitch);
  const Vec3 forward{0, -std::sin(pitch), std::cos(pitch)};
  const float spread = std::tan(Radians(kMapFieldOfView / 2)) * kDesignWidth / kDesignHeight;
  const float last_z = static_cast<float>(chapter.LevelCount() - 1) * kLevelSpacing;
  float least = 1;
  for (float level_z = std::max(std::ceil((at.z - kFarthest) / kLevelSpacing) * kLevelSpacing, 0.f);
       level_z <= std::min(at.z, last_z); level_z += kLevelSpacing) {
    const Vec3 camera = Vec3(PathX(level_z), 0, level_z) + kMapCameraOffset;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point = at + Vec3(corner & 1 ? kRadius : -kRadius, corner & 2 ? kHeight : 0,
                                   corner & 4 ? kRadius : -kRadius);
      const Vec3 seen = point - camera;
      least = std::min(least, 1 - std::abs(seen.x) / (glm::dot(seen, forward) * spread));
    }
  }
  return least;
}

/// How many landmarks the chapter's land has room for, the last one stretch before its end.
int LandmarkCount(const Chapter& chapter) {
  const float last_z = static_cast<float>(chapter.LevelCount() - 1) * kLevelSpacing;
  return static_cast<int>((last_z + kAfter - kStretch - kLandmarkFirst) / kLandmarkEvery) + 1;
}

/// Where landmark number `which` stands: near its even place along the way, beside the path (never out on
/// the beach) and clear of where the path winds on ahead, since a thing this tall would hide the buttons
/// behind it; of such places, the one best framed from the levels that lead up to it, so that the screen's
/// side does not cut it. Nothing past the last.
std::optional<Vec3> LandmarkSpot(const Chapter& chapter, int which) {
  constexpr float kBackAtMost = 8, kOnAtMost = 10, kStep = 0.5f;
  if (which >= LandmarkCount(chapter)) return std::nullopt;
  const float even = kLandmarkFirst + kLandmarkEvery * static_cast<float>(which);
  const bool sea = DressingOf(chapter).water_kind == Water::kSea;
  std::optional<Vec3> best;
  float best_framing = -1e9f;
  // Outwards from the even place, so that of equally good places the nearest wins.
  for (int step = 0; step <= 2 * static_cast<int>(kOnAtMost / kStep); ++step) {
    const float shift = kStep * static_cast<float>((step + 1) / 2) * (step % 2 == 1 ? 1.f : -1.f);
    const float z = even + shift;
    if (shift < -kBackAtMost || z < kLandmarkFirst / 2) continue;
    if (StreamShare(chapter, z) > 0 || StreamShare(chapter, z - 2.5f) > 0 ||
        StreamShare(chapter, z + 2.5f) > 0)
      continue;
    for (const float side : {-1.f, 1.f}) {
      if (sea && side > 0) continue;
      float x = PathX(z) + side * 5;
      for (float ahead = 0; ahead <= 8; ahead += 1) {
        const float clear = PathX(z + ahead) + side * 4.f;
        x = side < 0 ? std::min(x, clear) : std::max(x, clear);
      }
      const Vec3 at{x, TerrainHeight(chapter, {x, z}), z};
      if (const float framing = LandmarkFraming(chapter, at); framing > best_framing) {
        best_framing = framing;
        best = at;
      }
    }
  }
  return best;
}

/// The meshes of a stretch's cells; `upright`, where given, gains the shape of each thing that stands on it.
std::vector<Mesh> ModelStretch(const Chapter& chapter, int index, std::vector<PropShape>* upright = nullptr) {
  const Dressing& dressing = DressingOf(chapter);
  const float z0 = -kBefore + kStretch * static_cast<float>(index);
  StretchCells cells(z0);
  cells.ForEachCell([&](MeshBuilder& ground, Vec2 min, Vec2 max) {
    // One grid for every cell: a coarser one beside a finer would open cracks along the edge they share.
    ground.Outline(0).Faceted(false).HeightField(
        min, max, StretchCells::kGroundCell, [&](Vec2 place) { return TerrainHeight(chapter, place); },
        [&](Vec3 point) { return GroundColor(chapter, point); });
  });

  // The path, raised a little over the ground, in one piece for each row of cells.
  constexpr int kPathSteps = 4;
  for (int row = 0; row < StretchCells::kRows; ++row) {
    std::vector<Vec3> path;
    const float from = z0 + kStretch * static_cast<float>(row) / StretchCells::kRows;
    for (int step = 0; step <= kPathSteps; ++step) {
      const float z = from + kStretch / StretchCells::kRows * static_cast<float>(step) / kPathSteps;
      const float x = PathX(z);
      path.emplace_back(x, std::max(TerrainHeight(chapter, {x, z}), 0.f) + 0.03f, z);
    }
    MeshBuilder& mesh = cells.At(path[kPathSteps / 2]);
    mesh.Paint(Color(Vec3(dressing.path) * 0.9f, 1)).Ribbon(path, 2 * kPathHalfWidth + 0.3f);
    for (Vec3& point : path) point.y += 0.01f;
    mesh.Paint(dressing.path).Ribbon(path, 2 * kPathHalfWidth);
  }
  cells.ForEachCell([](MeshBuilder& mesh, Vec2, Vec2) { mesh.Outline(1); });

  Random random(static_cast<std::uint64_t>(chapter.number * 1000 + index));
  if (HasStreams(chapter)) {
    for (float stream = kStreamFirst; stream < z0 + kStretch; stream += kStreamEvery) {
      if (stream < z0) continue;
      cells.ForEachCell([&](MeshBuilder& mesh, Vec2 min, Vec2 max) {
        if (stream < min.y || stream >= max.y) return;
        mesh.Outline(0).Material(kClearPart).Paint(dressing.water);
        mesh.Ribbon({{min.x, WaterLevel(chapter), stream}, {max.x, WaterLevel(chapter), stream}},
                    2 * kStreamHalfWidth + 0.6f);
        mesh.Material(kLitPart).Outline(1);
      });
      constexpr float kReach = 1.7f;
      AddBridge(cells.At(PathX(stream), stream), {PathX(stream - kReach), 0.02f, stream - kReach},
                {PathX(stream + kReach), 0.02f, stream + kReach}, 2 * kPathHalfWidth);
    }
  }
  // A pier stands in for one of a stretch's groups.
  Placer place(cells, upright);
  const bool has_pier = dressing.water_kind == Water::kSea && index % 2 == 1;
  if (dressing.water_kind == Water::kSea) {
    // One flat sheet a stretch long, cut square across so that the next one meets it edge to edge: its near
    // edge lies under the beach, which hides it. Strips along the bending shore left gaps between them.
    float nearest_shore = PathX(z0);
    for (float z = z0; z <= z0 + kStretch; z += 0.5f) nearest_shore = std::min(nearest_shore, PathX(z));
    const float shore_x = nearest_shore + 4.5f;
    MeshBuilder& sea = cells.At(shore_x + 8, z0 + kStretch / 2);
    sea.Outline(0).Material(kClearPart).Paint(dressing.water);
    sea.HeightField({shore_x, z0}, {kSideReach + 6, z0 + kStretch}, kStretch,
                    [&](Vec2) { return WaterLevel(chapter); });
    sea.Material(kLitPart).Outline(1);
    if (has_pier) {
      // A pier runs out from the beach over the water, with a boat tied at its end.
      const float z = z0 + 5;
      const float x = PathX(z) + 4;
      place.Add({x + 3, 0, z}, [&](MeshBuilder& mesh) {
        AddPier(mesh, {x, 0.05f, z}, 5.2f, WaterLevel(chapter));
      });
      place.Add({x + 6, 0, z}, [&](MeshBuilder& mesh) {
        AddBoat(mesh, {x + 6, WaterLevel(chapter), z - 1.1f}, index % 4 == 1 ? Rgb(0x3aa0f0) : Rgb(0xffc21a));
      });
    }
  }

  // A landmark about every ten levels, then the small things between.
  const int near_landmark = static_cast<int>(std::round((z0 - kLandmarkFirst) / kLandmarkEvery));
  for (int which = std::max(near_landmark - 1, 0); which <= near_landmark + 1; ++which) {
    const std::optional<Vec3> at = LandmarkSpot(chapter, which);
    if (at && at->z >= z0 && at->z < z0 + kStretch) {
      place.Add(*at, [&](MeshBuilder& mesh) { AddLandmark(mesh, chapter, *at, which); });
    }
  }
  if (chapter.number == 1 && index % 4 == 0) {
    const float z = z0 + 5;
    const float x = PathX(z) - 4;
    place.Add({x, 0, z}, [&](MeshBuilder& mesh) {
      AddFence(mesh, {x - 1.5f, TerrainHeight(chapter, {x - 1.5f, z}), z},
               {x + 1.2f, TerrainHeight(chapter, {x + 1.2f, z}), z + 1});
    });
  }
  if (dressing.water_kind == Water::kIce && index % 3 == 1) {
    // A frozen pond now and then.
    if (const auto spot = FreeSpot(chapter, place.taken(), random, z0, 2.2f, kLevelLand + 1, 7)) {
      place.Add(*spot, [&](MeshBuilder& pond) {
        pond.Outline(0).Material(kClearPart).Paint(Rgb(0x8fd4ff, 0.55f), Rgb(0xe0f6ff, 0.85f));
        pond.Disc(OnHighestGround(chapter, *spot, 2.2f) + Vec3(0, 0.04f, 0), {2.2f, 1.5f});
      });
    }
  }
  for (int group = has_pier ? 1 : 0; group < kGroupsInStretch; ++group) {
    if (const auto spot = FreeSpot(chapter, place.taken(), random, z0, 1.8f, kLevelLand + 0.2f, 4.5f))
      place.Add(*spot, [&](MeshBuilder& mesh) { AddGroup(mesh, chapter, *spot, random); });
  }
  for (int plant = 0; plant < dressing.plants; ++plant) {
    if (const auto spot = FreeSpot(chapter, place.taken(), random, z0, 0.8f, kLevelLand, 10))
      place.Add(*spot, [&](MeshBuilder& mesh) { AddPlant(mesh, chapter, *spot, random); });
  }
  for (int thing = 0; thing < dressing.wayside; ++thing) {
    if (const auto spot = SpotBesideThePath(chapter, place.taken(), random, z0, 0.8f))
      place.Add(*spot, [&](MeshBuilder& mesh) { AddWaysideThing(mesh, chapter, *spot, random); });
  }
  if (dressing.water_kind == Water::kIce) {
    // A sled that ran beside the way, not on it.
    if (const auto at = FreeSpot(chapter, place.taken(), random, z0, 1.9f, kPathHalfWidth + 0.4f, 4, true)) {
      const float turn = random.Uniform(-35, 35) + (random.Between(0, 1) ? 0.f : 180.f);
      place.Add(*at, [&](MeshBuilder& mesh) { AddSledRun(mesh, chapter, *at, turn); });
    }
  }
  for (int spot = 0; spot < dressing.ground_spots; ++spot) {
    const Vec2 radii{random.Uniform(1.4f, 2.2f), random.Uniform(1, 1.5f)};
    // Its rim reaches no nearer the path than the level land.
    if (const auto at =
            FreeSpot(chapter, place.taken(), random, z0, radii.x, kPathHalfWidth + 0.4f, 6, true)) {
      place.Add(*at, [&](MeshBuilder& mesh) {
        AddGroundSpot(mesh, chapter, *at, radii, dressing.spots[spot % 2]);
      });
    }
  }
  AddBackdrop(place, chapter, z0, random);
  // Arches open the chapter's way before its first level and close it after its last.
  const float last_z = static_cast<float>(chapter.LevelCount() - 1) * kLevelSpacing;
  for (const float arch_z : {-5.f, last_z + 2.6f}) {
    if (arch_z >= z0 && arch_z < z0 + kStretch) {
      AddArch(cells.At(PathX(arch_z), arch_z), {PathX(arch_z), 0, arch_z}, kPathHalfWidth + 0.6f,
              dressing.leaves_other.light);
    }
  }
  if (chapter.number == 5) {
    // Fireflies hang in the night air.
    for (int fly = 0; fly < 6; ++fly) {
      const float z = z0 + random.Uniform(0, kStretch);
      const float x = PathX(z) + random.Uniform(-9, 9);
      const float y = TerrainHeight(chapter, {x, z}) + random.Uniform(0.8f, 2.4f);
      // None hangs over a level's button, where it would hide the number.
      if (InAClearing(chapter, {x, z}, 0.1f)) continue;
      MeshBuilder& mesh = cells.At(x, z);
      mesh.Material(kGlowPart).Outline(0).Detail(4);
      mesh.Paint(fly % 2 ? Rgb(0xfff3a0) : Rgb(0xb8fff0)).Sphere({x, y, z}, 0.07f);
      mesh.Material(kLitPart).Outline(1).Detail(12);
    }
  }
  return cells.Build();
}

}  // namespace

float PathX(float z) {
  const float step = z / kLevelSpacing;
  // Wider bends would carry the next levels off the side of the screen.
  return 2.5f * std::sin(step * 0.95f) + 0.8f * std::sin(step * 0.23f);
}

const LandscapeLook& LookOf(const Chapter& chapter) {
  static const LandscapeLook kLooks[] = {
      {"Blossom Meadow", Rgb(0xbfe8ff), {Rgb(0xd8f3ff, 0.6f), 48, 90}, 100, false},
      {"Sunny Shore", Rgb(0xa8e6ff), {Rgb(0xd0f4ff, 0.6f), 48, 90}, 100, false},
      {"Maple Woods", Rgb(0xffe2b8), {Rgb(0xffe2b8, 0.6f), 48, 90}, 100, false},
      {"Frosty Peaks", Rgb(0xdcecff), {Rgb(0xe8f3ff, 0.6f), 48, 90}, 100, false},
      {"Starlight Garden", Rgb(0x2c2a66), {Rgb(0x3d3585, 0.6f), 48, 90}, 100, true},
  };
  return kLooks[chapter.number - 1];
}

std::vector<Vec3> RouteOf(const Chapter& chapter) {
  std::vector<Vec3> route;
  for (int i = 0; i < chapter.LevelCount(); ++i) {
    const float z = static_cast<float>(i) * kLevelSpacing;
    const Vec2 place{PathX(z), z};
    route.emplace_back(place.x, GroundHeight(chapter, place), place.y);
  }
  return route;
}

float GroundHeight(const Chapter& chapter, Vec2 place) {
  const float terrain = TerrainHeight(chapter, place);
  // Bridges carry the path over the streams at the height of the banks.
  if (std::abs(place.x - PathX(place.y)) < kPathHalfWidth + 0.3f && StreamShare(chapter, place.y) > 0) {
    return std::max(terrain, 0.f);
  }
  return terrain;
}

namespace {

int StretchCount(const Chapter& chapter) {
  const float length = kBefore + static_cast<float>(chapter.LevelCount() - 1) * kLevelSpacing + kAfter;
  return static_cast<int>(std::ceil(length / kStretch));
}

}  // namespace

std::vector<Vec3> LandmarksOf(const Chapter& chapter) {
  std::vector<Vec3> landmarks;
  for (int which = 0; which < LandmarkCount(chapter); ++which) {
    if (const std::optional<Vec3> at = LandmarkSpot(chapter, which)) landmarks.push_back(*at);
  }
  return landmarks;
}

std::vector<PropShape> PropsOf(const Chapter& chapter) {
  std::vector<PropShape> props;
  for (int index = 0; index < StretchCount(chapter); ++index) ModelStretch(chapter, index, &props);
  return props;
}

namespace {

/// The cells of one stretch, modelled together in the background while the scene is built.
class StretchModel {
 public:
  StretchModel(const Chapter& chapter, int index)
      : modelling_(RunInBackground([&chapter, index] { return ModelStretch(chapter, index); })) {}

  /// Waits for the modelling the first time.
  Mesh Take(int cell) {
    if (modelling_.valid()) cells_ = modelling_.get();
    return std::move(cells_[cell]);
  }

 private:
  std::future<std::vector<Mesh>> modelling_;
  std::vector<Mesh> cells_;
};

}  // namespace

void BuildLandscape(const Chapter& chapter, SceneObject& parent) {
  const int stretches = StretchCount(chapter);
  const LandscapeLook& look = LookOf(chapter);
  for (int index = 0; index < stretches; ++index) {
    // Each cell is a renderer of its own, so that those out of view cost nothing to draw. Their see-through
    // parts (water, shadows, patches of colour) are drawn after all the land, which would hide them where
    // they reach over a nearer cell.
    auto modelled = std::make_shared<StretchModel>(chapter, index);
    for (int cell = 0; cell < 2 * StretchCells::kCount; ++cell) {
      const bool clear = cell >= StretchCells::kCount;
      auto& land = parent
                       .AddChild(fmt::format("Stretch{}-{}{}", index, cell % StretchCells::kCount,
                                             clear ? "-Clear" : ""))
                       .Add<MeshRenderer>(SharedMesh([cell, modelled] { return modelled->Take(cell); }));
      land.outline_width = 0.03f;
      land.fog = look.fog;
      land.materials = {MeshMaterial{}, MeshMaterial{.lit = false},
                        MeshMaterial{.lit = false, .transparent = true}};
      if (clear) land.sorting_order = 1;
    }
  }
  AddMapCreatures(chapter, parent);
}

}  // namespace orbly
