#include "content/maps/landscape.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "content/maps/map_creatures.h"
#include "content/maps/map_props.h"
#include "platform/base/random.h"
#include "platform/render/mesh_builder.h"

namespace orbly {
namespace {

/// The landscape is cut into stretches of this length, each one renderer, so that a view skips the rest.
constexpr float kStretch = 10;
/// How far the land reaches on each side, and before the first and after the last level.
constexpr float kSideReach = 24;
constexpr float kBefore = 24;
constexpr float kAfter = 64;
/// Streams cross the path between two levels, once every this far.
constexpr float kStreamEvery = 64;
constexpr float kStreamFirst = 30;
constexpr float kStreamHalfWidth = 1.2f;
/// The path and the level land around it, from the path's middle.
constexpr float kPathHalfWidth = 0.95f;
constexpr float kLevelLand = 2.6f;

enum class Water { kNone, kStreams, kSea, kIce, kGlowingStreams };

/// What makes a chapter's land its own.
struct Dressing {
  Color grass_low, grass_high;
  Color path;
  Color water;
  Water water_kind;
  float hills;  ///< Height of the rolling land beside the path.
  int plants;   ///< Trees, bushes and such in each stretch.
  Foliage leaves, leaves_other;
};

const Dressing& DressingOf(const Chapter& chapter) {
  static const Dressing kDressings[] = {
      {Rgb(0x6cc04a),
       Rgb(0xa5e070),
       Rgb(0xf3d9a4),
       Rgb(0x5cc8f5, 0.8f),
       Water::kStreams,
       1.6f,
       5,
       {Rgb(0x3f9a3a), Rgb(0x8fdc5a)},
       {Rgb(0xe06a9a), Rgb(0xffb8d4)}},
      {Rgb(0xe8c98a),
       Rgb(0xfbe6b4),
       Rgb(0xfff3dc),
       Rgb(0x3ab8e8, 0.82f),
       Water::kSea,
       0.8f,
       5,
       {Rgb(0x2f9a4a), Rgb(0x7fdc5a)},
       {Rgb(0x4aa85a), Rgb(0xa8e878)}},
      {Rgb(0x8aa84a),
       Rgb(0xc8c868),
       Rgb(0xd9b48a),
       Rgb(0x4aa8d8, 0.8f),
       Water::kStreams,
       2.2f,
       5,
       {Rgb(0xd0502a), Rgb(0xff9a3c)},
       {Rgb(0xc07a1a), Rgb(0xffd23f)}},
      {Rgb(0xc4d6f0),
       Rgb(0xf4f8ff),
       Rgb(0xb9c8e8),
       Rgb(0xaee4ff, 0.85f),
       Water::kIce,
       2.6f,
       6,
       {Rgb(0x2f7a5a), Rgb(0x5fae7a)},
       {Rgb(0x2f7a5a), Rgb(0x5fae7a)}},
      {Rgb(0x2a4a6a),
       Rgb(0x3f6a8a),
       Rgb(0x7a72c0),
       Rgb(0x7af0ff, 0.7f),
       Water::kGlowingStreams,
       1.4f,
       5,
       {Rgb(0x3a3a8a), Rgb(0x6a5fc8)},
       {Rgb(0x8a3a9a), Rgb(0xd07ae0)}},
  };
  return kDressings[chapter.number - 1];
}

float PathX(float z) {
  const float step = z / kLevelSpacing;
  // Wider bends would carry the next levels off the side of the screen.
  return 2.5f * std::sin(step * 0.95f) + 0.8f * std::sin(step * 0.23f);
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
  float height = dressing.hills * rolling * Smooth(kLevelLand, 8, away);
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
  if (dressing.water_kind == Water::kSea && point.x - PathX(point.z) > 3.5f) {
    color = glm::mix(color, Rgb(0xf7e2b0), Smooth(3.5f, 5, point.x - PathX(point.z)));
  }
  if (point.y < -0.15f) color = glm::mix(color, Rgb(0xb8a27a), Smooth(-0.15f, -0.6f, point.y));
  color.a = 1;
  return color;
}

/// A spot on the land away from the path and the water, or nothing.
std::optional<Vec3> FreeSpot(const Chapter& chapter, Random& random, float z0, float radius, float nearest,
                             float farthest) {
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
    return Vec3(x, TerrainHeight(chapter, {x, z}), z);
  }
  return std::nullopt;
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

/// The far scenery that closes the view at the sides: mountains, a wood's edge, the sea's boats.
void AddBackdrop(MeshBuilder& mesh, const Chapter& chapter, float z0, Random& random) {
  const Dressing& dressing = DressingOf(chapter);
  for (const float side : {-1.f, 1.f}) {
    if (random.Below(3) != 0) continue;
    const float z = z0 + random.Uniform(1, kStretch - 1);
    const float x = PathX(z) + side * random.Uniform(13, 17);
    if (std::abs(x) > kSideReach) continue;
    const Vec3 at{x, TerrainHeight(chapter, {x, z}), z};
    if (chapter.number == 2 && side > 0) {
      AddBoat(mesh, {x, WaterLevel(chapter), z}, random.Between(0, 1) ? Rgb(0xf5405f) : Rgb(0xffc21a));
    } else if (chapter.number == 4 || chapter.number == 3) {
      AddMountain(mesh, at + Vec3(0, -0.3f, 0), random.Uniform(1.6f, 2.4f), chapter.number == 4);
    } else {
      AddRoundTree(mesh, at, random.Uniform(1.6f, 2.2f), dressing.leaves, random);
    }
  }
}

Mesh ModelStretch(const Chapter& chapter, int index) {
  const Dressing& dressing = DressingOf(chapter);
  const float z0 = -kBefore + kStretch * static_cast<float>(index);
  MeshBuilder mesh;
  mesh.Outline(0).Faceted(false);
  mesh.HeightField(
      {-kSideReach, z0}, {kSideReach, z0 + kStretch}, 2.5f,
      [&](Vec2 place) { return TerrainHeight(chapter, place); },
      [&](Vec3 point) { return GroundColor(chapter, point); });

  // The path, raised a little over the ground, and its bridges.
  std::vector<Vec3> path;
  constexpr int kPathSteps = 13;
  for (int step = 0; step <= kPathSteps; ++step) {
    const float z = z0 + kStretch * static_cast<float>(step) / kPathSteps;
    const float x = PathX(z);
    path.emplace_back(x, std::max(TerrainHeight(chapter, {x, z}), 0.f) + 0.03f, z);
  }
  mesh.Paint(Color(Vec3(dressing.path) * 0.9f, 1)).Ribbon(path, 2 * kPathHalfWidth + 0.3f);
  for (Vec3& point : path) point.y += 0.01f;
  mesh.Paint(dressing.path).Ribbon(path, 2 * kPathHalfWidth);

  Random random(static_cast<std::uint64_t>(chapter.number * 1000 + index));
  mesh.Outline(1);
  if (HasStreams(chapter)) {
    for (float stream = kStreamFirst; stream < z0 + kStretch; stream += kStreamEvery) {
      if (stream < z0) continue;
      mesh.Outline(0).Material(kClearPart).Paint(dressing.water);
      mesh.Ribbon({{-kSideReach, WaterLevel(chapter), stream}, {kSideReach, WaterLevel(chapter), stream}},
                  2 * kStreamHalfWidth + 0.6f);
      mesh.Material(kLitPart).Outline(1);
      constexpr float kReach = 1.7f;
      AddBridge(mesh, {PathX(stream - kReach), 0.02f, stream - kReach},
                {PathX(stream + kReach), 0.02f, stream + kReach}, 2 * kPathHalfWidth);
    }
  }
  if (dressing.water_kind == Water::kSea) {
    std::vector<Vec3> shore;
    for (int step = 0; step <= 5; ++step) {
      const float z = z0 + kStretch * static_cast<float>(step) / 5;
      shore.emplace_back(PathX(z) + 18, WaterLevel(chapter), z);
    }
    mesh.Outline(0).Material(kClearPart).Paint(dressing.water).Ribbon(shore, 27);
    mesh.Material(kLitPart).Outline(1);
  }

  // A landmark every ten levels, on alternate sides, then the small things between.
  const float landmark_z = std::ceil((z0 - 6) / 40) * 40 + 6;
  if (landmark_z >= z0 && landmark_z < z0 + kStretch && landmark_z > 0) {
    const int which = static_cast<int>(landmark_z / 40);
    // On the side of the bend with the more room, where the view keeps it in sight.
    const float side = PathX(landmark_z) > 0 ? -1.f : 1.f;
    const float x = PathX(landmark_z) + side * 5;
    AddLandmark(mesh, chapter, {x, TerrainHeight(chapter, {x, landmark_z}), landmark_z}, which);
  }
  for (int plant = 0; plant < dressing.plants; ++plant) {
    if (const auto spot = FreeSpot(chapter, random, z0, 0.8f, kLevelLand, 10))
      AddPlant(mesh, chapter, *spot, random);
  }
  AddBackdrop(mesh, chapter, z0, random);
  // Arches open the chapter's way before its first level and close it after its last.
  const float last_z = static_cast<float>(chapter.LevelCount() - 1) * kLevelSpacing;
  for (const float arch_z : {-5.f, last_z + 2.6f}) {
    if (arch_z >= z0 && arch_z < z0 + kStretch) {
      AddArch(mesh, {PathX(arch_z), 0, arch_z}, kPathHalfWidth + 0.6f, dressing.leaves_other.light);
    }
  }
  if (chapter.number == 5) {
    // Fireflies hang in the night air.
    mesh.Material(kGlowPart).Outline(0).Detail(4);
    for (int fly = 0; fly < 6; ++fly) {
      const float z = z0 + random.Uniform(0, kStretch);
      const float x = PathX(z) + random.Uniform(-9, 9);
      const float y = TerrainHeight(chapter, {x, z}) + random.Uniform(0.8f, 2.4f);
      mesh.Paint(fly % 2 ? Rgb(0xfff3a0) : Rgb(0xb8fff0)).Sphere({x, y, z}, 0.07f);
    }
    mesh.Material(kLitPart).Outline(1).Detail(12);
  }
  if (dressing.water_kind == Water::kIce && index % 3 == 1) {
    // A frozen pond now and then.
    if (const auto spot = FreeSpot(chapter, random, z0, 2.2f, kLevelLand + 1, 7)) {
      mesh.Outline(0).Material(kClearPart).Paint(Rgb(0x8fd4ff, 0.55f), Rgb(0xe0f6ff, 0.85f));
      mesh.Disc(*spot + Vec3(0, 0.04f, 0), {2.2f, 1.5f});
      mesh.Material(kLitPart).Outline(1);
    }
  }
  if (chapter.number == 1 && index % 4 == 0) {
    const float z = z0 + 5;
    const float x = PathX(z) - 4;
    AddFence(mesh, {x - 1.5f, TerrainHeight(chapter, {x - 1.5f, z}), z},
             {x + 1.2f, TerrainHeight(chapter, {x + 1.2f, z}), z + 1});
  }
  return mesh.Build();
}

}  // namespace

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

void BuildLandscape(const Chapter& chapter, SceneObject& parent) {
  const float length = kBefore + static_cast<float>(chapter.LevelCount() - 1) * kLevelSpacing + kAfter;
  const int stretches = static_cast<int>(std::ceil(length / kStretch));
  const LandscapeLook& look = LookOf(chapter);
  for (int index = 0; index < stretches; ++index) {
    auto& land =
        parent.AddChild(fmt::format("Stretch{}", index)).Add<MeshRenderer>(SharedMesh([&chapter, index] {
          return ModelStretch(chapter, index);
        }));
    land.outline_width = 0.03f;
    land.fog = look.fog;
    land.materials = {MeshMaterial{}, MeshMaterial{.lit = false},
                      MeshMaterial{.lit = false, .transparent = true}};
  }
  AddMapCreatures(chapter, parent);
}

}  // namespace orbly
