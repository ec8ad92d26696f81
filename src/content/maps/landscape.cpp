#include "content/maps/landscape.h"

#include <cmath>

#include "platform/render/mesh_builder.h"

namespace orbly {
namespace {

Mesh ModelGround(const Chapter& chapter) {
  std::vector<Vec3> route = RouteOf(chapter);
  for (Vec3& point : route) point.y += 0.02f;
  MeshBuilder mesh;
  mesh.Outline(0).Paint(Rgb(0x7fcf5a));
  mesh.HeightField({-24, -24}, {24, route.back().z + 64}, 8,
                   [&](Vec2 place) { return GroundHeight(chapter, place); });
  mesh.Paint(Rgb(0xf3d9a4)).Ribbon(SmoothPath(route, 4), 1.9f);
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
    const auto step = static_cast<float>(i);
    // Wider bends would carry the next levels off the side of the screen.
    const Vec2 place{2.5f * std::sin(step * 0.95f) + 0.8f * std::sin(step * 0.23f), step * kLevelSpacing};
    route.emplace_back(place.x, GroundHeight(chapter, place), place.y);
  }
  return route;
}

float GroundHeight(const Chapter& /*chapter*/, Vec2 /*place*/) {
  return 0;
}

void BuildLandscape(const Chapter& chapter, SceneObject& parent) {
  auto& ground =
      parent.AddChild("Ground").Add<MeshRenderer>(SharedMesh([chapter] { return ModelGround(chapter); }));
  ground.fog = LookOf(chapter).fog;
}

}  // namespace orbly
