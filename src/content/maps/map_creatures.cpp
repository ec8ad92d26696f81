/*
 * Puts small animated creatures along a chapter's map: bees and owls that hover beside the path,
 * and flowers with faces that stand on the ground between levels. AddMapCreatures walks the
 * chapter's route twice, first for flyers and then for flowers, and picks the spots and kinds.
 * Both kinds are built alike: a mesh whose second material is a flat face picture, a renderer with
 * the chapter's fog, and a blink that is given an open and a shut face. The two passes draw from
 * one random sequence, so their order decides which seed each creature gets.
 */
#include "content/maps/map_creatures.h"

#include <cmath>

#include "content/maps/landscape.h"
#include "platform/animation/animator.h"
#include "platform/base/random.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "screens/decorations/map_flyers.h"
#include "screens/decorations/swap_tex.h"

namespace orbly {
namespace {

/// One flyer every so many levels, and one face flower.
constexpr int kLevelsPerFlyer = 18;
constexpr int kLevelsPerFlower = 9;

const Color kInkColor = Rgb(0x4a2a3a);

Mesh ModelBee() {
  MeshBuilder mesh;
  mesh.Detail(10).Paint(Rgb(0xf0a800), Rgb(0xffd23f)).Ellipsoid({0, 0, 0}, {0.42f, 0.36f, 0.36f});
  for (const float x : {0.06f, 0.25f}) {
    // The torus lies flat round the y axis, so a quarter turn about z stands it round x, the bee's
    // length. The head end is at -x and the sting at +x.
    const auto band = mesh.Place({x, 0, 0}, {0, 0, 90});
    mesh.Paint(kInkColor).Torus({0, 0, 0}, 0.33f, 0.045f);
  }
  mesh.Paint(kInkColor).Cone({0.42f, 0, 0}, {0.56f, 0, 0}, 0.07f, 0);
  mesh.Paint(kInkColor).Tube({{-0.3f, 0.28f, 0.02f}, {-0.4f, 0.52f, 0.06f}}, 0.02f);
  mesh.Paint(kInkColor).Tube({{-0.16f, 0.32f, 0.02f}, {-0.14f, 0.56f, 0.06f}}, 0.02f);
  // The face leans back a little, towards the viewer above.
  const auto face = mesh.Place({-0.2f, 0.1f, -0.31f}, {30, 0, 0});
  mesh.Material(1).Outline(0).Paint(kWhite).Picture({0, 0, 0}, {0.38f, 0.38f});
  return mesh.Build();
}

// A mesh of its own, so that the wings can be scaled without the body. The origin stays at the
// body's centre, not at the wing roots, so squashing y draws the wings down towards the body.
Mesh ModelWings() {
  MeshBuilder mesh;
  mesh.Detail(8).Paint(Rgb(0xcfefff), kWhite);
  mesh.Ellipsoid({-0.05f, 0.45f, 0.12f}, {0.16f, 0.24f, 0.04f});
  mesh.Ellipsoid({0.2f, 0.42f, 0.14f}, {0.13f, 0.2f, 0.04f});
  return mesh.Build();
}

Mesh ModelOwl() {
  MeshBuilder mesh;
  mesh.Detail(10).Paint(Rgb(0x8a5a3c), Rgb(0xc08a5a)).Ellipsoid({0, 0, 0}, {0.4f, 0.46f, 0.36f});
  mesh.Paint(Rgb(0xf3dcb4)).Ellipsoid({0, -0.1f, -0.16f}, {0.26f, 0.3f, 0.22f});
  mesh.Paint(Rgb(0x6a4028)).Cone({-0.22f, 0.34f, 0}, {-0.3f, 0.62f, 0}, 0.1f, 0);
  mesh.Cone({0.22f, 0.34f, 0}, {0.3f, 0.62f, 0}, 0.1f, 0);
  mesh.Ellipsoid({-0.36f, -0.06f, 0.04f}, {0.08f, 0.24f, 0.17f})
      .Ellipsoid({0.36f, -0.06f, 0.04f}, {0.08f, 0.24f, 0.17f});
  mesh.Paint(Rgb(0xffb020)).Ellipsoid({-0.1f, -0.46f, -0.1f}, {0.08f, 0.04f, 0.1f});
  mesh.Ellipsoid({0.1f, -0.46f, -0.1f}, {0.08f, 0.04f, 0.1f});
  mesh.Material(1).Outline(0).Paint(kWhite).Picture({0, 0.14f, -0.37f}, {0.56f, 0.56f});
  return mesh.Build();
}

Mesh ModelFaceFlower(Color petals) {
  MeshBuilder mesh;
  mesh.Detail(6).Paint(Rgb(0x3f9a3a), Rgb(0x6fc04a)).Tube({{0, 0, 0}, {0.06f, 0.5f, 0}, {0, 1, 0}}, 0.05f);
  mesh.Ellipsoid({-0.18f, 0.35f, 0}, {0.18f, 0.05f, 0.09f});
  mesh.Detail(8).Paint(Color(Vec3(petals) * 0.8f, 1), petals);
  for (int petal = 0; petal < 8; ++petal) {
    // Eight petals at steps of 45 degrees close the ring: petal 2 stands at 90 degrees, straight
    // above the centre at y = 1.5.
    const float around = Radians(45.f * static_cast<float>(petal));
    mesh.Ellipsoid({std::cos(around) * 0.3f, 1.2f + std::sin(around) * 0.3f, 0.03f}, {0.15f, 0.15f, 0.05f});
  }
  mesh.Paint(Rgb(0xffc76a), Rgb(0xffe6a0)).Ellipsoid({0, 1.2f, 0}, {0.25f, 0.25f, 0.07f});
  // The face must stay the frontmost layer, towards -z where the viewer is: the petals reach z =
  // -0.02, the disc behind the face -0.07, and the picture lies at -0.08.
  mesh.Material(1).Outline(0).Paint(kWhite).Picture({0, 1.2f, -0.08f}, {0.46f, 0.46f});
  return mesh.Build();
}

/// A face on the renderer's second material, which blinks.
void AddBlink(SceneObject& object, MeshRenderer& renderer, const char* open, const char* shut,
              std::uint64_t seed) {
  // The order matters: slot 0 draws the painted body and slot 1 the face, so the mesh must have
  // its picture under Material(1).
  renderer.materials = {MeshMaterial{},
                        MeshMaterial{.texture = Sprite(open), .lit = false, .transparent = true}};
  auto& blink = object.Add<Swap_Tex>(seed);
  blink.Face1 = Sprite(open);
  blink.Face2 = Sprite(shut);
}

/// Loops round a spot: out, across, up, back the other way and home.
std::vector<std::vector<Vec3>> RoundsAbout(Vec3 home, float side, int legs) {
  // The sign of `side` sends the loop over towards the path. With side -1, home is 3.2 right of
  // the level's point and the far end 2.6 back to the left, 0.6 from the point.
  const Vec3 across{2.6f * side, 0, 0};
  std::vector<std::vector<Vec3>> paths = {
      {home + Vec3(0.6f, 0.4f, 1.5f), home + Vec3(1.4f, 0.1f, 3.4f), home + across + Vec3(0, 0.5f, 4)},
      {home + across + Vec3(0.5f, 0.9f, 2.4f), home + across + Vec3(0, 0.3f, 1)},
      {home + across + Vec3(-0.3f, 0.8f, 0.4f), home + across * 0.7f},
      {home + across * 0.4f + Vec3(0, 0.7f, -0.6f), home + Vec3(-0.4f, 0.2f, -0.3f)},
      {home + Vec3(-0.2f, 0.6f, 0.3f), home},
  };
  // Cutting the list drops the closing legs, so home is added to whichever leg is now last. With 4
  // legs the fourth ends at home instead of just beside it. `legs` must be from 1 to 5: 0 leaves
  // no last leg, and more would add empty ones.
  paths.resize(static_cast<std::size_t>(legs));
  paths.back().push_back(home);
  return paths;
}

void AddFlyer(SceneObject& parent, const Chapter& chapter, Vec3 home, float side, bool owl,
              std::uint64_t seed) {
  static const SharedMesh kBee(ModelBee);
  static const SharedMesh kWings(ModelWings);
  static const SharedMesh kOwl(ModelOwl);
  SceneObject& flyer = parent.AddChild(owl ? "Owl" : "Bee", home);
  SceneObject& body = flyer.AddChild("shenti");
  auto& renderer = body.Add<MeshRenderer>(owl ? kOwl : kBee);
  renderer.outline_width = 0.03f;
  renderer.fog = LookOf(chapter).fog;
  AddBlink(body, renderer, owl ? "map/owl_open" : "map/face_open", owl ? "map/owl_shut" : "map/face_shut",
           seed);
  auto& animator = body.Add<Animator>();
  AnimationClip& hover = animator.AddState("Fly", 0.5f).Looping();
  AnimationClip& cheer =
      animator.AddState(owl ? "maotouying_zhayan_Animation" : "mifeng_zhayan_Animation", 0.45f);
  if (!owl) {
    SceneObject& wings = body.AddChild("Wings");
    wings.Add<MeshRenderer>(kWings).outline_width = 0.02f;
    // The height runs between 0.55 and 1 of full size; at the lowest, the wing tips sink from 0.69
    // to about 0.38, just above the bee's back at 0.36.
    hover.Track(wings, [](SceneObject& w, float t) {
      w.SetLocalScale({1, 0.55f + 0.45f * std::abs(std::sin(t * 25)), 1});
    });
  }
  // 12.6 is about two full turns of pi per second times two, so the half-second clip holds one
  // whole bob and loops without a jump. The bob moves the body inside the flyer and leaves the
  // flyer's own position alone.
  hover.Track(body, [](SceneObject& b, float t) { b.SetLocalPosition({0, 0.06f * std::sin(t * 12.6f), 0}); });
  cheer.Track(body, [](SceneObject& b, float t) {
    // Half a sine wave: 0 at the start, 1 midway, 0 at the end. The scale is therefore back at 1
    // when "Fly" takes over, which matters because "Fly" does not track the body's scale.
    const float hop = std::sin(t / 0.45f * 3.14159f);
    b.SetLocalPosition({0, 0.25f * hop, 0});
    b.SetLocalScale({1 + 0.12f * hop, 1 - 0.1f * hop, 1});
  });
  animator.AddTransition({.from = cheer.name(), .to = "Fly", .at_end = true});

  // The cast gives both branches the shared base type, so the scale and the paths are set in one
  // place for either kind.
  FlightLoop& loop = owl ? static_cast<FlightLoop&>(flyer.Add<TheowlPath>()) : flyer.Add<TheBeesPath>();
  loop.setScale = Vec3(owl ? 0.9f : 0.7f);
  flyer.SetLocalScale(loop.setScale);
  loop.paths = RoundsAbout(home, side, owl ? 4 : 5);
}

void AddFaceFlower(SceneObject& parent, const Chapter& chapter, Vec3 at, std::uint64_t seed) {
  static const Color kPetals[] = {Rgb(0xffd23f), Rgb(0xff7aa2), Rgb(0xff9a3c), Rgb(0xa8e0ff), Rgb(0xd9a8ff)};
  SceneObject& flower = parent.AddChild("FaceFlower", at);
  flower.SetLocalScale(1.1f);
  const Color petals = kPetals[(chapter.number - 1) % 5];
  // Built for each flower, not kept static like the flyers' meshes, because a static one would
  // hold on to the first chapter's petal colour.
  auto& renderer = flower.Add<MeshRenderer>(SharedMesh([petals] { return ModelFaceFlower(petals); }));
  renderer.outline_width = 0.03f;
  renderer.fog = LookOf(chapter).fog;
  AddBlink(flower, renderer, "map/face_open", "map/face_shut", seed);
  auto& sway = flower.Add<LevelEffect>(seed);
  sway.rot = {0, 0, 10};
  sway.EffectDuration = 1.2f;
  sway.repeatRate = 2.5f;
}

}  // namespace

void AddMapCreatures(const Chapter& chapter, SceneObject& parent) {
  const std::vector<Vec3> route = RouteOf(chapter);
  // Seeded from the chapter number alone. Flyers draw first, so a change in their number shifts
  // the seeds of all the flowers.
  Random seeds(static_cast<std::uint64_t>(chapter.number) * 7919);
  const bool owls = chapter.number >= 3;
  const bool bees = chapter.number <= 3;
  for (std::size_t level = 3; level < route.size(); level += kLevelsPerFlyer) {
    const float side = level % 2 == 0 ? 1.f : -1.f;
    // Chapters 1 and 2 have bees only, and from 4 on owls only. Chapter 3 has both and takes
    // turns: index 3 gives 3 / 18 = 0, a bee, and index 21 gives 1, an owl.
    const bool owl = owls && (!bees || (level / kLevelsPerFlyer) % 2 == 1);
    AddFlyer(parent, chapter, route[level] + Vec3(-3.2f * side, 1.8f, 1), side, owl, seeds.Next());
  }
  for (std::size_t level = 1; level < route.size(); level += kLevelsPerFlower) {
    const float side = level % 2 == 0 ? -1.f : 1.f;
    // Halfway to the next level and well off the path, so that it hides no button.
    const float z = route[level].z + kLevelSpacing / 2;
    // The last level has no next one, so the index is clamped and its own x is averaged with
    // itself. An empty route never gets here, so size() - 1 cannot wrap.
    const float x = (route[level].x + route[std::min(level + 1, route.size() - 1)].x) / 2 + 3 * side;
    const Vec3 spot{x, 0, z};
    AddFaceFlower(parent, chapter, {spot.x, GroundHeight(chapter, {spot.x, spot.z}), spot.z}, seeds.Next());
  }
}

}  // namespace orbly
