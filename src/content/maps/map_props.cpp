/*
 * Builds map scenery, from trees and flowers to cottages and towers, out of simple solids appended
 * to the caller's MeshBuilder. A prop usually opens a placement, which holds until the returned
 * object leaves its scope, and then draws in its own small space with y up and doors and faces
 * towards negative z. Material, outline, facets, detail and paint live in the builder and carry
 * over to whatever is drawn next, so a setting changed here reaches later props unless it is put
 * back. Shadows come before a prop's own placement and settings, because AddShadow works in the
 * caller's coordinates and resets material, outline and detail on its way out.
 */
#include "content/maps/map_props.h"

#include <array>
#include <cmath>

namespace orbly {
namespace {

// Colours shared by several props. Where two go to Paint together, the darker one comes first, in
// the same order as a Foliage's shade and light.
const Color kBark = Rgb(0x8a5a3c);
const Color kBarkLight = Rgb(0xb07a4e);
const Color kWood = Rgb(0xc98a55);
const Color kWoodDark = Rgb(0x8f5733);
const Color kCream = Rgb(0xfff3dc);
const Color kStone = Rgb(0xc9c2cf);
const Color kSnow = Rgb(0xf4f8ff);
const Color kSnowShade = Rgb(0xc4d6f0);
/// How far the banks of flat things reach down, to meet ground that falls away under them.
constexpr float kBankDepth = 0.9f;

// Scales red, green and blue and keeps alpha, so a see-through colour stays as see-through as it
// was. With the default share a channel of 0.5 becomes 0.36.
Color Darker(Color color, float share = 0.72f) {
  return Color(Vec3(color) * share, color.a);
}

}  // namespace

// Lays a soft oval just above the ground, pushed aside in proportion to its radius: a radius of 2
// moves it 0.3 along x and 0.2 along z. The offset is in the caller's axes, so shadows fall the
// same way however the props themselves are turned.
void AddShadow(MeshBuilder& mesh, Vec3 at, float radius) {
  const auto placed = mesh.Place(at + Vec3(0.15f * radius, 0.03f, 0.1f * radius));
  // Both paints are the same colour and differ only in alpha, which makes the disc fade out
  // instead of ending in a hard edge.
  mesh.Outline(0).Material(kClearPart).Detail(7).Paint(Rgb(0x3a2a4a, 0), Rgb(0x3a2a4a, 0.28f));
  mesh.Disc({0, 0, 0}, {radius, radius * 0.8f});
  mesh.Material(kLitPart).Outline(1).Detail(12);
}

// The placement scales the tree but not its shadow, so the shadow's radius is multiplied by size
// by hand: size 2 gives 1.8. One number is drawn from random, for the turn; drawing more or fewer
// would change everything later taken from the same generator.
void AddRoundTree(MeshBuilder& mesh, Vec3 at, float size, const Foliage& leaves, Random& random) {
  AddShadow(mesh, at, 0.9f * size);
  const auto placed = mesh.Place(at, {0, random.Uniform(0, 360), 0}, size);
  mesh.Detail(5).Paint(kBark, kBarkLight).Cone({0, 0, 0}, {0, 1.1f, 0}, 0.16f, 0.1f);
  mesh.Detail(7).Paint(leaves.shade, leaves.light);
  // One large crown and two smaller ones, sunk into it on opposite sides, break up the outline.
  // The trunk ends at 1.1, inside the large crown, whose underside is at 0.77.
  mesh.Ellipsoid({0, 1.45f, 0}, {0.78f, 0.68f, 0.78f});
  mesh.Detail(6);
  mesh.Ellipsoid({-0.42f, 1.15f, 0.1f}, {0.46f, 0.4f, 0.46f});
  mesh.Ellipsoid({0.4f, 1.2f, -0.12f}, {0.44f, 0.38f, 0.44f});
  mesh.Detail(12);
}

// Takes no Random, so pines of one size are identical and face the same way.
void AddPine(MeshBuilder& mesh, Vec3 at, float size, const Foliage& needles, bool snowy) {
  AddShadow(mesh, at, 0.7f * size);
  const auto placed = mesh.Place(at, Vec3(0), size);
  mesh.Detail(5).Paint(kBark).Cylinder({0, 0, 0}, {0, 0.5f, 0}, 0.12f);
  mesh.Detail(7);
  for (int tier = 0; tier < 3; ++tier) {
    // The tiers start at 0.4, 0.95 and 1.5 with radii 0.75, 0.57 and 0.39. Each is 0.95 high but
    // only 0.55 above the last, so neighbours overlap by 0.4 and no trunk shows between them.
    const float base = 0.4f + 0.55f * static_cast<float>(tier);
    const float radius = 0.75f - 0.18f * static_cast<float>(tier);
    mesh.Paint(needles.shade, needles.light).Cone({0, base, 0}, {0, base + 0.95f, 0}, radius, 0);
    // The snow has to be slightly wider than the needles it covers. At 0.55 up a tier the green
    // cone has narrowed to about 0.42 of its radius, against 0.45 for the snow, and the snow's tip
    // stands 0.02 higher.
    if (snowy)
      mesh.Paint(kSnowShade, kSnow).Cone({0, base + 0.55f, 0}, {0, base + 0.97f, 0}, radius * 0.45f, 0);
  }
  mesh.Detail(12);
}

void AddPalm(MeshBuilder& mesh, Vec3 at, float size, Random& random) {
  AddShadow(mesh, at + Vec3(0.4f, 0, 0) * size, 0.8f * size);
  const auto placed = mesh.Place(at, {0, random.Uniform(0, 360), 0}, size);
  mesh.Detail(6).Paint(Rgb(0xa9783f), Rgb(0xd9ad6a));
  mesh.Tube({{0, 0, 0}, {0.15f, 0.9f, 0}, {0.45f, 1.8f, 0}, {0.85f, 2.5f, 0}}, 0.14f, 0.09f);
  // Must equal the last point of the trunk above, since the leaves and the nut hang from it.
  const Vec3 crown{0.85f, 2.5f, 0};
  mesh.Detail(3).Paint(Rgb(0x2f9a4a), Rgb(0x7fdc5a));
  for (int leaf = 0; leaf < 5; ++leaf) {
    // Five leaves 72 degrees apart, at 15, 87, 159, 231 and 303. Each rises 0.25 at its middle and
    // ends 0.15 below the crown, which gives the droop.
    const float around = Radians(72.f * static_cast<float>(leaf) + 15);
    const Vec3 out{std::cos(around), 0, std::sin(around)};
    mesh.Tube({crown, crown + out * 0.6f + Vec3(0, 0.25f, 0), crown + out * 1.2f + Vec3(0, -0.15f, 0)}, 0.12f,
              0.03f);
  }
  mesh.Paint(Rgb(0x6b4a2a)).Sphere(crown + Vec3(0, -0.12f, 0.1f), 0.12f);
  mesh.Detail(12);
}

// Two overlapping ellipsoids, both reaching below the ground so that no gap shows under the
// leaves: the larger spans -0.1 to 0.74.
void AddBush(MeshBuilder& mesh, Vec3 at, float size, const Foliage& leaves) {
  AddShadow(mesh, at, 0.7f * size);
  const auto placed = mesh.Place(at, Vec3(0), size);
  mesh.Detail(7).Paint(leaves.shade, leaves.light);
  mesh.Ellipsoid({0, 0.32f, 0}, {0.55f, 0.42f, 0.5f});
  mesh.Ellipsoid({0.42f, 0.22f, 0.05f}, {0.35f, 0.3f, 0.35f});
  mesh.Detail(12);
}

// Scatters four flowers up to 0.6 along x and 0.5 along z from the given point. It opens no
// placement, so the point is read in whatever space the caller has open.
void AddFlowers(MeshBuilder& mesh, Vec3 at, Random& random, bool glowing) {
  static const std::array<Color, 5> kPetals{Rgb(0xff7aa2), Rgb(0xffd23f), Rgb(0xffffff), Rgb(0xb58cff),
                                            Rgb(0xff9a3c)};
  for (int flower = 0; flower < 4; ++flower) {
    const Vec3 place = at + Vec3(random.Uniform(-0.6f, 0.6f), 0, random.Uniform(-0.5f, 0.5f));
    const float height = random.Uniform(0.18f, 0.34f);
    // Stems too thin to show round, heads too small to need more than a few sides.
    mesh.Outline(0).Detail(3).Paint(Rgb(0x3f9a3a)).Cone(place, place + Vec3(0, height, 0), 0.025f, 0);
    mesh.Outline(0.5f).Detail(4);
    const Color petal = random.Pick(kPetals);
    // Only the head glows. The lit material comes back at the end of each round, or the next stem
    // would glow as well.
    if (glowing) mesh.Material(kGlowPart);
    mesh.Paint(Darker(petal, 0.85f), petal).Ellipsoid(place + Vec3(0, height, 0), {0.11f, 0.06f, 0.11f});
    mesh.Material(kLitPart);
  }
  mesh.Outline(1).Detail(12);
}

void AddMushroom(MeshBuilder& mesh, Vec3 at, float size, Color cap, bool glowing) {
  AddShadow(mesh, at, 0.5f * size);
  const auto placed = mesh.Place(at, Vec3(0), size);
  mesh.Detail(6).Paint(Rgb(0xf3e2c6), kCream).Cylinder({0, 0, 0}, {0, 0.35f, 0}, 0.12f);
  if (glowing) mesh.Material(kGlowPart);
  // The profile pairs a radius with a height above the base at 0.3, closing to a point at 0.58.
  // The stalk runs up to 0.35, so it ends inside the cap.
  mesh.Paint(Darker(cap), cap).Lathe({0, 0.3f, 0}, {{0.36f, 0}, {0.33f, 0.12f}, {0.22f, 0.24f}, {0, 0.28f}});
  mesh.Material(kLitPart).Outline(0).Detail(4).Paint(kCream);
  mesh.Sphere({0.14f, 0.47f, -0.17f}, 0.05f).Sphere({-0.16f, 0.44f, -0.12f}, 0.04f);
  mesh.Outline(1).Detail(12);
}

// One upright spike and two shorter ones leaning away to either side, all from near the same spot.
// Facets and glow are both switched off at the end, since neither suits the props that follow.
void AddCrystal(MeshBuilder& mesh, Vec3 at, float size, Color color) {
  const auto placed = mesh.Place(at, Vec3(0), size);
  mesh.Faceted().Material(kGlowPart).Detail(5).Paint(Darker(color, 0.8f), color);
  mesh.Cone({0, 0, 0}, {0, 1.1f, 0}, 0.22f, 0);
  mesh.Cone({0.18f, 0, 0.05f}, {0.4f, 0.7f, 0.05f}, 0.13f, 0);
  mesh.Cone({-0.16f, 0, -0.04f}, {-0.34f, 0.55f, 0}, 0.11f, 0);
  mesh.Faceted(false).Material(kLitPart).Detail(12);
}

void AddRock(MeshBuilder& mesh, Vec3 at, float size, Color color) {
  // The turn comes from the size, so rocks of different sizes look different without a random
  // draw: size 1 is turned 30 degrees, size 2 is turned 60.
  const auto placed = mesh.Place(at, {0, 30 * size, 0}, size);
  mesh.Faceted().Detail(6).Paint(Darker(color), color);
  // The larger ellipsoid is centred at 0.12 with a half-height of 0.36, so its lower part is
  // buried and the rock seems set into the ground.
  mesh.Ellipsoid({0, 0.12f, 0}, {0.5f, 0.36f, 0.42f}).Ellipsoid({0.38f, 0.06f, 0.12f}, {0.26f, 0.2f, 0.24f});
  mesh.Faceted(false).Detail(12);
}

void AddFence(MeshBuilder& mesh, Vec3 from, Vec3 to) {
  const Vec3 along = to - from;
  // Rounds the number of gaps down, so on a fence longer than 0.9 posts never stand closer than
  // that: a length of 4 gives 4 gaps, 5 posts and a spacing of 1. The minimum of two puts a post
  // at both ends of a short fence and keeps the division by posts - 1 below from dividing by zero.
  const int posts = std::max(2, static_cast<int>(glm::length(along) / 0.9f) + 1);
  mesh.Detail(6).Paint(kWoodDark, kWood);
  for (int post = 0; post < posts; ++post) {
    // Interpolates height along with position, so the feet of the posts follow a sloping line from
    // one end to the other, as the straight rails do.
    const Vec3 at = from + along * (static_cast<float>(post) / static_cast<float>(posts - 1));
    mesh.Box(at + Vec3(0, 0.3f, 0), {0.1f, 0.6f, 0.1f});
  }
  for (const float height : {0.25f, 0.48f}) {
    mesh.Cylinder(from + Vec3(0, height, 0), to + Vec3(0, height, 0), 0.04f);
  }
  mesh.Detail(12);
}

void AddLantern(MeshBuilder& mesh, Vec3 at, Color glow) {
  const auto placed = mesh.Place(at);
  mesh.Detail(6).Paint(Rgb(0x3d3560), Rgb(0x5b4f8a)).Cylinder({0, 0, 0}, {0, 1.3f, 0}, 0.05f);
  // The globe spans 1.23 to 1.67, overlapping both the post, which ends at 1.3, and the cap, which
  // starts at 1.62.
  mesh.Material(kGlowPart).Detail(8).Paint(glow).Ellipsoid({0, 1.45f, 0}, {0.17f, 0.22f, 0.17f});
  mesh.Material(kLitPart).Paint(Rgb(0x5b4f8a)).Cone({0, 1.62f, 0}, {0, 1.8f, 0}, 0.16f, 0);
  // A pool of light on the ground in the globe's colour. Going through Vec3 drops the colour's own
  // alpha, so the fade runs from 0 to 0.35 whatever was passed in.
  mesh.Material(kClearPart).Outline(0).Paint(Color(Vec3(glow), 0), Color(Vec3(glow), 0.35f));
  mesh.Disc({0, 0.04f, 0}, {0.9f, 0.9f});
  mesh.Material(kLitPart).Outline(1).Detail(12);
}

void AddUmbrella(MeshBuilder& mesh, Vec3 at, Color stripes) {
  AddShadow(mesh, at + Vec3(0.2f, 0, 0), 0.9f);
  // Leans the whole umbrella 8 degrees about z. The shadow was drawn before this, so it stays flat
  // on the ground.
  const auto placed = mesh.Place(at, {0, 0, 8});
  mesh.Detail(6).Paint(kCream).Cylinder({0, 0, 0}, {0, 1.5f, 0}, 0.04f);
  mesh.Detail(8).Paint(Darker(stripes), stripes).Lathe({0, 1.3f, 0}, {{0.95f, 0}, {0.6f, 0.2f}, {0, 0.32f}});
  mesh.Paint(kCream).Sphere({0, 1.64f, 0}, 0.07f);
  mesh.Detail(12);
}

void AddSnowman(MeshBuilder& mesh, Vec3 at) {
  AddShadow(mesh, at, 0.6f);
  const auto placed = mesh.Place(at);
  // The lower ball reaches up to 0.78 and the head down to 0.67; the scarf at 0.74 hides the seam.
  // Moving one of the three means moving the others.
  mesh.Detail(8).Paint(kSnowShade, kSnow).Sphere({0, 0.38f, 0}, 0.4f);
  mesh.Detail(7).Sphere({0, 0.95f, 0}, 0.28f);
  mesh.Detail(6).Paint(Rgb(0xff8a2a)).Cone({0, 0.95f, -0.26f}, {0, 0.93f, -0.5f}, 0.05f, 0);
  // Eyes a few pixels across need no more than a few sides.
  mesh.Paint(Rgb(0x4a2a3a))
      .Outline(0)
      .Detail(3)
      .Sphere({-0.1f, 1.03f, -0.24f}, 0.035f)
      .Sphere({0.1f, 1.03f, -0.24f}, 0.035f);
  mesh.Outline(1).Detail(5).Paint(Rgb(0xe8485f)).Torus({0, 0.74f, 0}, 0.2f, 0.06f);
  mesh.Detail(6)
      .Paint(Rgb(0x3a6ad0))
      .Cylinder({0, 1.15f, 0}, {0, 1.42f, 0}, 0.17f)
      .Cylinder({0, 1.15f, 0}, {0, 1.18f, 0}, 0.26f);
  mesh.Detail(12);
}

void AddLog(MeshBuilder& mesh, Vec3 at, float turn) {
  const auto placed = mesh.Place(at, {0, turn, 0});
  // The axis lies as high as the log is thick in radius, 0.2, so the log rests on the ground.
  mesh.Detail(8).Paint(kBark, kBarkLight).Cylinder({-0.6f, 0.2f, 0}, {0.6f, 0.2f, 0}, 0.2f);
  mesh.Paint(Rgb(0xe9c08a)).Outline(0).Disc({0, 0, 0}, {0, 0});
  mesh.Outline(1).Detail(12);
}

void AddStarfish(MeshBuilder& mesh, Vec3 at, float turn, Color color) {
  // Star outlines are drawn upright in x and y. The 90 degrees about x lays this one flat, and
  // turn then chooses where its arms point.
  const auto placed = mesh.Place(at + Vec3(0, 0.04f, 0), {90, turn, 0});
  mesh.Outline(0.5f)
      .Paint(Darker(color, 0.85f), color)
      .Extrude({0, 0, 0}, StarPolygon(5, 0.24f, 0.1f), 0.05f);
  mesh.Outline(1);
}

void AddSnowdrift(MeshBuilder& mesh, Vec3 at, float size) {
  const auto placed = mesh.Place(at, {0, 50 * size, 0}, size);
  // Centred at ground level, so only the upper half of the ellipsoid shows, as a low mound 0.26
  // high.
  mesh.Detail(7).Paint(kSnowShade, kSnow).Ellipsoid({0, 0, 0}, {0.7f, 0.26f, 0.45f});
  mesh.Detail(6).Ellipsoid({0.45f, 0, 0.12f}, {0.4f, 0.18f, 0.32f});
  mesh.Detail(12);
}

// Draws one number from random, for the turn; the berries keep fixed places on the bush.
void AddHolly(MeshBuilder& mesh, Vec3 at, float size, Random& random) {
  AddShadow(mesh, at, 0.55f * size);
  const auto placed = mesh.Place(at, {0, random.Uniform(0, 360), 0}, size);
  mesh.Detail(6).Paint(Rgb(0x1f5a44), Rgb(0x3f9a5a));
  mesh.Ellipsoid({0, 0.3f, 0}, {0.45f, 0.34f, 0.42f});
  mesh.Detail(5).Ellipsoid({0.34f, 0.2f, 0.1f}, {0.28f, 0.22f, 0.26f});
  // A dusting of snow on its crown, and berries round it, where one looking down sees them.
  mesh.Paint(kSnowShade, kSnow).Ellipsoid({-0.08f, 0.6f, 0.08f}, {0.22f, 0.07f, 0.2f});
  mesh.Outline(0.5f).Detail(3).Paint(Rgb(0xb0182f), Rgb(0xff3a4a));
  for (const Vec3 berry : {Vec3(0.2f, 0.58f, -0.14f), Vec3(0.28f, 0.52f, -0.04f), Vec3(-0.22f, 0.52f, -0.22f),
                           Vec3(0.42f, 0.4f, -0.02f)}) {
    mesh.Sphere(berry, 0.08f);
  }
  mesh.Outline(1).Detail(12);
}

void AddSled(MeshBuilder& mesh, Vec3 at, float turn) {
  AddShadow(mesh, at, 0.6f);
  const auto placed = mesh.Place(at, {0, turn, 0});
  // Runners curling up at the front, slats across them, and a rope to pull it by.
  mesh.Detail(3).Paint(Rgb(0x8a2030), Rgb(0xd83a4a));
  for (const float x : {-0.24f, 0.24f}) {
    mesh.Tube({{x, 0.04f, 0.45f}, {x, 0.04f, -0.42f}, {x, 0.2f, -0.58f}}, 0.04f);
  }
  mesh.Paint(kWoodDark, kWood);
  for (const float z : {-0.28f, 0.f, 0.28f}) mesh.Box({0, 0.1f, z}, {0.62f, 0.05f, 0.22f});
  mesh.Outline(0).Paint(Rgb(0xf5d36a)).Tube({{-0.22f, 0.2f, -0.58f}, {0.15f, 0.05f, -0.9f}}, 0.02f);
  mesh.Outline(1).Detail(12);
}

void AddStarStone(MeshBuilder& mesh, Vec3 at, float turn, Color glow) {
  {
    // The inner scope ends this tilted placement before the pool of light is drawn. Were it still
    // open, the disc would be turned on edge along with the star.
    const auto laid = mesh.Place(at + Vec3(0, 0.04f, 0), {90, turn, 0});
    mesh.Material(kGlowPart).Outline(0.5f).Paint(Darker(glow, 0.8f), glow);
    mesh.Extrude({0, 0, 0}, StarPolygon(5, 0.4f, 0.19f), 0.06f);
  }
  const auto placed = mesh.Place(at);
  mesh.Material(kClearPart).Outline(0).Detail(7).Paint(Color(Vec3(glow), 0), Color(Vec3(glow), 0.4f));
  mesh.Disc({0, 0.03f, 0}, {0.9f, 0.75f});
  mesh.Material(kLitPart).Outline(1).Detail(12);
}

void AddPumpkin(MeshBuilder& mesh, Vec3 at, float size) {
  AddShadow(mesh, at, 0.45f * size);
  const auto placed = mesh.Place(at, {0, 40 * size, 0}, size);
  mesh.Detail(7).Paint(Rgb(0xd0601a), Rgb(0xff9a3c));
  // Three overlapping ellipsoids, a wide one in the middle and a narrower one to each side, give
  // the fruit its ribs.
  mesh.Ellipsoid({0, 0.24f, 0}, {0.36f, 0.25f, 0.34f});
  mesh.Detail(5).Ellipsoid({0.2f, 0.22f, -0.06f}, {0.2f, 0.22f, 0.24f});
  mesh.Ellipsoid({-0.2f, 0.22f, 0.04f}, {0.2f, 0.22f, 0.24f});
  mesh.Detail(5).Paint(Rgb(0x5a7a2a)).Cone({0, 0.44f, 0}, {0.05f, 0.6f, 0}, 0.05f, 0.03f);
  mesh.Detail(12);
}

void AddHayBale(MeshBuilder& mesh, Vec3 at, float turn) {
  AddShadow(mesh, at, 0.6f);
  const auto placed = mesh.Place(at, {0, turn, 0});
  mesh.Detail(9).Paint(Rgb(0xd8a840), Rgb(0xf5d36a)).Cylinder({-0.45f, 0.36f, 0}, {0.45f, 0.36f, 0}, 0.36f);
  // The twine round it, standing a hair proud of the straw.
  mesh.Outline(0).Paint(Rgb(0xb0782a));
  for (const float x : {-0.2f, 0.2f}) mesh.Cylinder({x - 0.03f, 0.36f, 0}, {x + 0.03f, 0.36f, 0}, 0.375f);
  mesh.Outline(1).Detail(12);
}

void AddFlowerBed(MeshBuilder& mesh, Vec3 at, Random& random) {
  {
    const auto placed = mesh.Place(at);
    mesh.Outline(0).Detail(10).Paint(Rgb(0x8a5a3c), Rgb(0xa8704a)).Disc({0, 0.05f, 0}, {1.3f, 0.8f});
    // Its bank, where the ground falls away below the bed.
    {
      // Lathe makes a round wall, so it is squeezed along z to match the oval disc: 1.3 times 0.8
      // / 1.3 is 0.8. The nested placement adds to the outer one and closes before the stones,
      // which would otherwise be flattened too.
      const auto banked = mesh.Place(Vec3(0), Vec3(0), {1, 1, 0.8f / 1.3f});
      mesh.Paint(Rgb(0x6a4430), Rgb(0x8a5a3c)).Lathe({0, 0, 0}, {{1.3f, -kBankDepth}, {1.3f, 0.04f}});
    }
    mesh.Outline(0.5f).Faceted().Detail(4).Paint(Rgb(0x9a92a8), kStone);
    for (int stone = 0; stone < 7; ++stone) {
      // Seven stones about 51 degrees apart, on an oval 0.02 outside the soil so that they
      // straddle its edge.
      const float around = Radians(360.f / 7 * static_cast<float>(stone) + 20);
      mesh.Ellipsoid({std::cos(around) * 1.32f, 0.06f, std::sin(around) * 0.82f}, {0.13f, 0.09f, 0.11f});
    }
    mesh.Faceted(false).Outline(1).Detail(12);
  }
  // Called once the bed's placement has closed, because AddFlowers is given the full position;
  // inside that scope the offset would be applied twice.
  AddFlowers(mesh, at + Vec3(0, 0.05f, 0), random);
}

void AddPond(MeshBuilder& mesh, Vec3 at, float radius, Color water, Random& random) {
  const auto placed = mesh.Place(at);
  // The sandy rim reaches past the water on all sides. A radius of 2 gives water of 2 by 1.4 and a
  // rim of 2.3 by 1.65. The rim, water and pads lie at 0.03, 0.06 and 0.08, so each shows above
  // the one beneath.
  const Vec2 rim{radius + 0.3f, radius * 0.7f + 0.25f};
  mesh.Outline(0).Detail(12).Paint(Rgb(0xb8a27a), Rgb(0xd8c49a)).Disc({0, 0.03f, 0}, rim);
  {
    const auto banked = mesh.Place(Vec3(0), Vec3(0), {1, 1, rim.y / rim.x});
    mesh.Paint(Rgb(0x9a8462), Rgb(0xb8a27a)).Lathe({0, 0, 0}, {{rim.x, -kBankDepth}, {rim.x, 0.02f}});
  }
  mesh.Material(kClearPart).Paint(Darker(water, 0.85f), water).Disc({0, 0.06f, 0}, {radius, radius * 0.7f});
  mesh.Material(kLitPart).Detail(6).Paint(Rgb(0x3f9a3a), Rgb(0x8fdc5a));
  for (int pad = 0; pad < 3; ++pad) {
    // The ranges keep a pad's centre in the water: at the furthest corner, 0.5 along x and 0.4
    // along z, it is still only about three quarters of the way to the oval's edge.
    const Vec3 spot{random.Uniform(-0.5f, 0.5f) * radius, 0.08f, random.Uniform(-0.4f, 0.4f) * radius};
    mesh.Disc(spot, {0.22f, 0.16f});
  }
  mesh.Paint(Rgb(0xff9ac0)).Outline(0.5f).Sphere({-0.2f * radius, 0.12f, 0.1f * radius}, 0.07f);
  mesh.Outline(0.5f).Faceted().Detail(5).Paint(Rgb(0x9a92a8), kStone);
  for (const float around : {20.f, 150.f, 250.f}) {
    // The jitter of 20 degrees is small enough that the stones keep to separate arcs: 0 to 40, 130
    // to 170 and 230 to 270.
    const float turn = Radians(around + random.Uniform(-20, 20));
    mesh.Ellipsoid({std::cos(turn) * (radius + 0.2f), 0.1f, std::sin(turn) * (radius * 0.7f + 0.15f)},
                   {0.26f, 0.18f, 0.22f});
  }
  mesh.Faceted(false).Outline(1).Detail(12);
}

void AddBeachHut(MeshBuilder& mesh, Vec3 at, Color stripes) {
  AddShadow(mesh, at, 1.2f);
  const auto placed = mesh.Place(at, {0, -10, 0});
  mesh.Detail(6).Paint(kWoodDark, kWood);
  for (const float x : {-0.6f, 0.6f}) {
    for (const float z : {-0.5f, 0.5f}) mesh.Box({x, 0.2f, z}, {0.12f, 0.4f, 0.12f});
  }
  mesh.Paint(Rgb(0xe8d8b8), kCream).Box({0, 0.45f, 0}, {1.5f, 0.1f, 1.3f});
  for (int board = 0; board < 5; ++board) {
    // Five boards, each 0.25 wide and 0.25 apart, close into a wall from -0.625 to 0.625. Starting
    // on the coloured board puts colour at both ends. The wall stops at 1.6, exactly where the
    // roof's eaves begin.
    mesh.Paint(board % 2 == 0 ? stripes : kCream)
        .Box({-0.5f + 0.25f * static_cast<float>(board), 1.05f, 0}, {0.25f, 1.1f, 1.1f});
  }
  mesh.Paint(Darker(stripes), stripes);
  mesh.Extrude({0, 1.85f, 0}, {{-0.85f, -0.25f}, {0.85f, -0.25f}, {0, 0.45f}}, 1.35f, 0.05f);
  mesh.Paint(kWoodDark).Box({0, 0.9f, -0.56f}, {0.4f, 0.75f, 0.04f});
  mesh.Detail(12);
}

// Runs from the given point along positive x. There is no placement, so every part adds the point
// itself, and water_level is a height in the same space as at.y, not a depth below the deck.
void AddPier(MeshBuilder& mesh, Vec3 at, float length, float water_level) {
  // A deck, and boards across it of a lighter wood.
  mesh.Detail(5).Paint(kWood).Box(at + Vec3(length / 2, 0.1f, 0), {length, 0.08f, 1.1f});
  mesh.Paint(Rgb(0xd89a62));
  for (float x = 0.2f; x < length; x += 0.7f) mesh.Box(at + Vec3(x, 0.15f, 0), {0.3f, 0.03f, 1.12f});
  mesh.Paint(kWoodDark, kWood);
  // A pair of piles every 1.3 from 0.6 onwards, so a pier 2.5 long has them at 0.6 and 1.9, and
  // one shorter than 0.6 has none.
  for (float x = 0.6f; x <= length; x += 1.3f) {
    for (const float z : {-0.6f, 0.6f}) {
      // The feet end 0.2 under the water whatever the deck's height: with at.y at 1 and
      // water_level at 0.4 the offset is -0.8, which puts them at 0.2.
      mesh.Cylinder(at + Vec3(x, water_level - at.y - 0.2f, z), at + Vec3(x, 0.45f, z), 0.07f);
    }
  }
  mesh.Detail(12);
}

// The ends must be at least 0.36 apart, as the plank count is used as a divisor, and must not lie
// one straight above the other, as the sideways direction comes from a cross product with the
// vertical.
void AddBridge(MeshBuilder& mesh, Vec3 from, Vec3 to, float width) {
  const Vec3 along = to - from;
  const Vec3 side = glm::normalize(glm::cross(Vec3(0, 1, 0), along)) * (width / 2);
  // A span of 4 gives 11 gaps and 12 planks, since the loop includes both ends. They lie about
  // 0.364 apart and are 0.32 deep, leaving a narrow slit between them.
  const int planks = static_cast<int>(glm::length(along) / 0.36f);
  const float turn = Degrees(std::atan2(along.x, along.z));
  mesh.Detail(6);
  for (int plank = 0; plank <= planks; ++plank) {
    const Vec3 at = from + along * (static_cast<float>(plank) / static_cast<float>(planks));
    // Sunk by 0.06 so that the top of a plank, 0.1 thick, comes 0.01 below the line between the
    // ends. Planks turn only about the vertical, so on a slope they stay level and form steps. The
    // placement ends with each round, so the turns do not add up.
    const auto placed = mesh.Place(at + Vec3(0, -0.06f, 0), {0, turn, 0});
    mesh.Paint(plank % 2 == 0 ? kWood : Rgb(0xd89a62)).Box({0, 0, 0}, {width + 0.3f, 0.1f, 0.32f});
  }
  mesh.Paint(kWoodDark, kWood);
  for (const float s : {-1.f, 1.f}) {
    const Vec3 rail = side * s * 1.05f;
    for (const float t : {0.f, 0.5f, 1.f}) {
      mesh.Cylinder(from + along * t + rail + Vec3(0, -0.3f, 0), from + along * t + rail + Vec3(0, 0.4f, 0),
                    0.07f);
    }
    mesh.Tube({from + rail + Vec3(0, 0.35f, 0), from + along * 0.5f + rail + Vec3(0, 0.42f, 0),
               to + rail + Vec3(0, 0.35f, 0)},
              0.06f);
  }
  mesh.Detail(12);
}

void AddArch(MeshBuilder& mesh, Vec3 at, float half_width, Color ribbon) {
  const auto placed = mesh.Place(at);
  mesh.Detail(8).Paint(kWoodDark, kWood);
  for (const float side : {-1.f, 1.f}) {
    mesh.Cylinder({side * half_width, 0, 0}, {side * half_width, 2.4f, 0}, 0.12f);
    mesh.Paint(Darker(ribbon), ribbon)
        .Extrude({side * half_width + 0.3f, 2.45f, 0}, {{-0.3f, 0.2f}, {0.35f, 0}, {-0.3f, -0.2f}}, 0.03f);
    // Back to wood after the pennant, or the second post would come out in the ribbon's colour.
    mesh.Paint(kWoodDark, kWood);
  }
  mesh.Paint(Darker(ribbon), ribbon)
      .Tube({{-half_width, 2.1f, 0}, {0, 2.55f, 0}, {half_width, 2.1f, 0}}, 0.14f);
  mesh.Paint(Rgb(0xffc21a)).Extrude({0, 2.6f, -0.12f}, StarPolygon(5, 0.32f, 0.15f), 0.1f, 0.03f);
  mesh.Detail(12);
}

void AddWindmill(MeshBuilder& mesh, Vec3 at) {
  AddShadow(mesh, at, 1.8f);
  const auto placed = mesh.Place(at);
  mesh.Detail(10).Paint(Rgb(0xe8dcc8), kCream).Cone({0, 0, 0}, {0, 3.6f, 0}, 1.1f, 0.7f);
  mesh.Paint(Rgb(0xc0503a), Rgb(0xe8705a)).Cone({0, 3.5f, 0}, {0, 4.6f, 0}, 0.85f, 0);
  mesh.Paint(kWoodDark).Box({0, 0.5f, -1.02f}, {0.5f, 1, 0.1f});
  mesh.Paint(Rgb(0x7fc4ef)).Box({0, 2.3f, -0.86f}, {0.4f, 0.4f, 0.08f});
  // Set well in front of the tower, which is about 0.73 in radius at this height, so that the arms
  // also clear the roof's edge at 0.85.
  const Vec3 hub{0, 3.3f, -0.95f};
  mesh.Paint(kWoodDark).Sphere(hub, 0.16f);
  for (int blade = 0; blade < 4; ++blade) {
    const float around = Radians(90.f * static_cast<float>(blade) + 20);
    const Vec3 out{std::cos(around), std::sin(around), 0};
    mesh.Paint(kWoodDark).Cylinder(hub, hub + out * 2.0f, 0.05f);
    // The arm's direction given a quarter turn within the plane of the blades, used to set each
    // sail to the same side of its arm.
    const Vec3 side{-out.y, out.x, 0};
    mesh.Paint(Rgb(0xfff8ee))
        .Box(hub + out * 1.25f + side * 0.2f + Vec3(0, 0, -0.02f),
             Vec3(0.01f) + glm::abs(out) * 1.3f + glm::abs(side) * 0.38f + Vec3(0, 0, 0.04f));
  }
  mesh.Detail(12);
}

void AddCottage(MeshBuilder& mesh, Vec3 at, Color roof) {
  AddShadow(mesh, at, 1.6f);
  const auto placed = mesh.Place(at);
  mesh.Detail(8).Paint(Rgb(0xf0e0c4), kCream).RoundedBox({0, 0.75f, 0}, {2, 1.5f, 1.6f}, 0.08f);
  mesh.Paint(Darker(roof), roof);
  // The roof's lower edge is 1.95 - 0.45, the 1.5 at which the walls end; a change to the wall
  // height has to be made here too.
  mesh.Extrude({0, 1.95f, 0}, {{-1.25f, -0.45f}, {1.25f, -0.45f}, {0, 0.65f}}, 1.9f, 0.08f);
  mesh.Paint(kWoodDark).Box({0.35f, 0.5f, -0.82f}, {0.5f, 1, 0.08f});
  mesh.Paint(Rgb(0xffe38a)).Box({-0.5f, 0.9f, -0.82f}, {0.45f, 0.45f, 0.06f});
  mesh.Paint(Rgb(0xb5a69a)).Box({0.7f, 2.3f, 0.2f}, {0.3f, 0.7f, 0.3f});
  mesh.Detail(12);
}

void AddLighthouse(MeshBuilder& mesh, Vec3 at) {
  AddShadow(mesh, at, 1.4f);
  const auto placed = mesh.Place(at);
  mesh.Detail(12);
  for (int band = 0; band < 4; ++band) {
    const float low = 1.1f * static_cast<float>(band);
    // Each band narrows by 0.09 and the next begins at that radius, so the wall runs on unbroken
    // from 0.8 at the foot to 0.44 at 4.4. The gallery, lamp and roof stand at fixed heights above
    // that and would not follow another number of bands.
    const float radius = 0.8f - 0.09f * static_cast<float>(band);
    mesh.Paint(band % 2 == 0 ? Rgb(0xf5405f) : kCream)
        .Cone({0, low, 0}, {0, low + 1.1f, 0}, radius, radius - 0.09f);
  }
  mesh.Paint(Rgb(0x4a4a6a)).Cylinder({0, 4.4f, 0}, {0, 4.5f, 0}, 0.65f);
  mesh.Material(kGlowPart).Paint(Rgb(0xfff0a0)).Cylinder({0, 4.5f, 0}, {0, 5.1f, 0}, 0.4f);
  mesh.Material(kLitPart).Paint(Rgb(0xc0203f), Rgb(0xf5405f)).Cone({0, 5.1f, 0}, {0, 5.7f, 0}, 0.55f, 0);
}

void AddBoat(MeshBuilder& mesh, Vec3 at, Color hull) {
  const auto placed = mesh.Place(at, {0, 20, 0});
  mesh.Detail(10).Paint(Darker(hull), hull);
  // The outline is a trapezoid, 2 wide at the top and 1.4 at the keel, with its lowest edge at the
  // given point's height.
  mesh.Extrude({0, 0.2f, 0}, {{-1, 0.25f}, {1, 0.25f}, {0.7f, -0.2f}, {-0.7f, -0.2f}}, 0.8f, 0.08f);
  mesh.Paint(kWoodDark).Cylinder({0, 0.4f, 0}, {0, 2, 0}, 0.05f);
  mesh.Paint(kCream).Extrude({0.1f, 1.2f, 0}, {{0, 0.75f}, {0, -0.7f}, {0.8f, -0.7f}}, 0.03f);
}

void AddCabin(MeshBuilder& mesh, Vec3 at) {
  AddShadow(mesh, at, 1.7f);
  const auto placed = mesh.Place(at);
  mesh.Detail(8).Paint(kBark, kBarkLight);
  for (int log = 0; log < 5; ++log) {
    // Logs are 0.32 thick and 0.3 apart, so they press into each other and leave no chinks. The
    // side walls sit half a step higher and all ends stick out past the corners, which makes the
    // logs seem notched together.
    const float y = 0.18f + 0.3f * static_cast<float>(log);
    mesh.Cylinder({-1.1f, y, -0.8f}, {1.1f, y, -0.8f}, 0.16f)
        .Cylinder({-1.1f, y, 0.8f}, {1.1f, y, 0.8f}, 0.16f);
    mesh.Cylinder({-1, y + 0.15f, -0.9f}, {-1, y + 0.15f, 0.9f}, 0.16f)
        .Cylinder({1, y + 0.15f, -0.9f}, {1, y + 0.15f, 0.9f}, 0.16f);
  }
  mesh.Paint(Rgb(0x9a3a2a), Rgb(0xd0583a));
  mesh.Extrude({0, 2.05f, 0}, {{-1.4f, -0.45f}, {1.4f, -0.45f}, {0, 0.75f}}, 2.1f, 0.08f);
  mesh.Paint(Rgb(0xffd36a)).Box({-0.45f, 0.9f, -0.97f}, {0.45f, 0.45f, 0.06f});
  mesh.Paint(kWoodDark).Box({0.4f, 0.55f, -0.97f}, {0.5f, 1.05f, 0.06f});
  mesh.Detail(12);
}

void AddMountain(MeshBuilder& mesh, Vec3 at, float size, bool snowcap) {
  const auto placed = mesh.Place(at, Vec3(0), size);
  // Starts half a unit below the ground, scaled by size, so that the foot stays hidden where the
  // land dips.
  mesh.Faceted().Detail(7).Paint(Rgb(0x8f8ab8), Rgb(0xb9b4dc)).Cone({0, -0.5f, 0}, {0, 2.4f, 0}, 2, 0.12f);
  // A little wider than the rock beneath it, 0.75 against about 0.70 at its lower edge, and 0.1
  // taller, so no rock pokes through.
  if (snowcap) mesh.Paint(kSnowShade, kSnow).Cone({0, 1.5f, 0}, {0, 2.5f, 0}, 0.75f, 0.08f);
  mesh.Faceted(false).Detail(12);
}

void AddIgloo(MeshBuilder& mesh, Vec3 at) {
  AddShadow(mesh, at, 1.5f);
  const auto placed = mesh.Place(at);
  mesh.Detail(14)
      .Paint(kSnowShade, kSnow)
      .Lathe({0, 0, 0}, {{1.3f, 0}, {1.2f, 0.6f}, {0.85f, 1.1f}, {0, 1.3f}});
  // The entrance is a smaller dome pushed into the front of the large one. It reaches out to -1.6,
  // where the dark doorway below is set.
  mesh.Detail(10).Lathe({0, 0, -1.1f}, {{0.5f, 0}, {0.5f, 0.4f}, {0.3f, 0.65f}, {0, 0.7f}});
  mesh.Paint(Rgb(0x5a6a9a)).Outline(0).Box({0, 0.28f, -1.58f}, {0.5f, 0.56f, 0.04f});
  mesh.Outline(1).Detail(12);
}

void AddGazebo(MeshBuilder& mesh, Vec3 at) {
  AddShadow(mesh, at, 1.6f);
  const auto placed = mesh.Place(at);
  mesh.Detail(12).Paint(Rgb(0xb9b4dc), Rgb(0xe6e2ff)).Cylinder({0, 0, 0}, {0, 0.2f, 0}, 1.4f);
  mesh.Detail(6);
  for (int pillar = 0; pillar < 6; ++pillar) {
    // Six pillars on a circle of 1.15, inside both the floor's 1.4 and the roof's 1.55. They end
    // at 2, where the roof starts.
    const float around = Radians(60.f * static_cast<float>(pillar));
    mesh.Paint(kCream).Cylinder({std::cos(around) * 1.15f, 0.2f, std::sin(around) * 1.15f},
                                {std::cos(around) * 1.15f, 2, std::sin(around) * 1.15f}, 0.09f);
  }
  mesh.Detail(12).Paint(Rgb(0x5b4f9a), Rgb(0x8a7ad0)).Cone({0, 2, 0}, {0, 3, 0}, 1.55f, 0.1f);
  mesh.Material(kGlowPart).Paint(Rgb(0xfff0a0)).Sphere({0, 3.15f, 0}, 0.18f).Sphere({0, 1.5f, 0}, 0.22f);
  mesh.Material(kLitPart);
}

void AddMoonTower(MeshBuilder& mesh, Vec3 at) {
  AddShadow(mesh, at, 1.2f);
  const auto placed = mesh.Place(at);
  mesh.Detail(10).Paint(Rgb(0x6a5fae), Rgb(0x9a8ee0)).Cone({0, 0, 0}, {0, 3.8f, 0}, 0.85f, 0.6f);
  mesh.Paint(Rgb(0x3d3585)).Cone({0, 3.7f, 0}, {0, 5, 0}, 0.8f, 0);
  mesh.Material(kGlowPart).Paint(Rgb(0xffe38a));
  // The tower narrows upwards, so the upper window sits closer to the axis than the lower one, 0.7
  // against 0.78; each is just proud of the wall at its own height.
  mesh.Box({0, 2.6f, -0.7f}, {0.3f, 0.45f, 0.08f}).Box({0, 1.3f, -0.78f}, {0.3f, 0.45f, 0.08f});
  mesh.Extrude({0, 5.45f, 0}, StarPolygon(5, 0.38f, 0.17f), 0.12f, 0.03f);
  mesh.Material(kLitPart);
}

}  // namespace orbly
