#include "platform/render/drawing_warm_up.h"

#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/label.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

// What the boot shows: the colour that the renderer fills the screen's border with.
constexpr Pixel kCover{0x2b, 0x18, 0x22, 0xff};

/// Large enough for every mipmap that a baked page has. The driver's programs differ for sides that are
/// powers of two and those that are not, as pages have both.
constexpr glm::ivec2 kSwatchSizes[] = {{8, 8}, {12, 12}, {12, 8}, {8, 12}};

Sprite Swatch(glm::ivec2 size, Pixel pixel) {
  return Sprite::FromImage(Image(size.x, size.y, pixel));
}

Mesh WarmUpMesh() {
  MeshBuilder mesh;
  mesh.Material(0).Box({-4, 0, 0}, Vec3(4));
  mesh.Material(1).Box({0, 0, 0}, Vec3(4));
  mesh.Material(2).Box({4, 0, 0}, Vec3(4));
  for (int swatch = 0; swatch < static_cast<int>(std::size(kSwatchSizes)); ++swatch) {
    mesh.Material(3 + swatch).Picture({-6 + 4 * swatch, 4, -3}, Vec2(3));
  }
  return mesh.Build();
}

}  // namespace

void DrawingWarmUp::OnCreate() {
  made_in_frame_ = Time::FrameNumber();
  SceneObject& root = object();
  Camera& camera = root.AddChild("WarmUpCamera", {0, 0, -100}).Add<Camera>();
  camera.projection = Camera::Projection::kPerspective;
  camera.near_plane = 1;
  camera.far_plane = 1000;
  camera.depth = -1000;

  // Meshes go through the smoothing layer: lit, unlit, see-through and textured parts, with an outline.
  auto& mesh = root.AddChild("WarmUpMesh").Add<MeshRenderer>(SharedMesh(WarmUpMesh));
  mesh.outline_width = 0.2f;
  mesh.fog = Fog{.color = Color(1, 1, 1, 0.5f), .start = 50, .end = 200};
  mesh.materials = {MeshMaterial{}, MeshMaterial{.lit = false},
                    MeshMaterial{.lit = false, .transparent = true}};

  // Flat things, blended and not, beside the meshes and hidden by them, and on the screen itself.
  float x = -12;
  for (const glm::ivec2 size : kSwatchSizes) {
    mesh.materials.push_back({.texture = Swatch(size, {200, 150, 170, 255})});
    for (const Pixel pixel : {Pixel{90, 60, 70, 128}, Pixel{200, 150, 170, 255}}) {
      for (const bool depth_tested : {true, false}) {
        auto& flat = AddSprite(root, "WarmUpSprite", Swatch(size, pixel), {x += 1, -5});
        flat.depth_tested = depth_tested;
        flat.size = Vec2(1);
      }
    }
  }
  for (const Font font : {Font::kHeading, Font::kSentence}) {
    root.AddChild("WarmUpLabel", {x += 3, 5, 0})
        .Add<Label>("0123456789", TextStyle{.font = font, .size = 2, .outline_width = 0.2f});
  }
  for (const Sprite& sprite : shared_sprites_)
    AddSprite(root, "WarmUpShared", sprite, {x += 3, 0}).size = Vec2(1);
  auto& line = root.AddChild("WarmUpLine").Add<LineRenderer>();
  line.points = {{-6, -8, 0}, {6, -8, 0}};
  line.sprite = Swatch(kSwatchSizes[0], {90, 60, 70, 128});

  // The cover, last and opaque, so that none of it is seen.
  auto& cover = root.AddChild("WarmUpCover").Add<Camera>();
  cover.depth = 1000;
  AddSprite(root, "WarmUpCoverSprite", Swatch(kSwatchSizes[0], kCover), {}, 1000).size =
      Vec2(2 * kDesignWidth, 2 * kDesignHeight);
}

void DrawingWarmUp::OnUpdate() {
  // Every frame is drawn once its updates are done.
  if (Time::FrameNumber() > made_in_frame_) object().Destroy();
}

}  // namespace orbly
