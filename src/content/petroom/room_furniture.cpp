/*
 * Builds the pet room's still scenery: one mesh for the floor, walls, decorations and toys,
 * another for the light from the window, and one for each piece of furniture. BuildRoom is the way
 * in: it hangs the shell and the sunbeams below the parent, adds unseen boxes for the floor and
 * four walls, then walks the kPieces table. Each entry there supplies a model, a collider and an
 * obstacle handed back for path finding. The modelling functions share no data beyond the palette,
 * but a MeshBuilder keeps its paint and outline until they are changed, so the order of calls
 * within a function matters.
 */
#include "content/petroom/room_furniture.h"

#include <cmath>

#include "petroom/add_food.h"
#include "platform/physics/physics_3d.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace orbly {
namespace {

// The palette: warm wood, cream walls, and the sweet colours of the board.
const Color kCream = Rgb(0xfff3df);
// Two tones on one line are meant to be handed to Paint together, Low before High and a base
// before its Light.
const Color kWallLow = Rgb(0xfbd9b0), kWallHigh = Rgb(0xffeed4);
const Color kWainscot = Rgb(0xf7b9c4), kWainscotHigh = Rgb(0xfcd0d6);
const Color kWood = Rgb(0xc98650), kWoodLight = Rgb(0xe0a56a), kWoodDark = Rgb(0x9c5f34);
const Color kSofa = Rgb(0xe36d8e), kSofaLight = Rgb(0xf895ad);
const Color kMint = Rgb(0x5fbf98), kMintLight = Rgb(0x9be3c2);
const Color kLavender = Rgb(0x9b86e0), kLavenderLight = Rgb(0xc4b5f7);
const Color kRope = Rgb(0xd9b98a), kRopeLight = Rgb(0xf0d9b0);
const Color kLeaf = Rgb(0x5fb548), kLeafLight = Rgb(0x8fdc6a);
const Color kTerracotta = Rgb(0xc96a43), kTerracottaLight = Rgb(0xe8906a);
const Color kSkyLow = Rgb(0xd8f3ff), kSkyHigh = Rgb(0x7cc8f5);
const Color kGold = Rgb(0xffc94a), kGoldLight = Rgb(0xffe38a);
const Color kBlue = Rgb(0x4f8fe0), kBlueLight = Rgb(0x86bdf7);

// The slot that ModelSunbeams writes into its mesh and BuildRoom fills in on the renderer. The two
// have to agree, or the beams are drawn without their see-through material.
constexpr int kSunbeamMaterial = 1;
constexpr float kWallHeight = 6;
constexpr float kWallThickness = 0.2f;

using Model = void (*)(MeshBuilder&);

/// A piece of furniture: its box, turned about the vertical, and its model in its own space, which stands on
/// the floor at the box's centre.
struct Piece {
  const char* name;
  // Its y is half the height, so that the box rests on the floor: the coffee table has 0.35 for a
  // height of 0.7. AddPiece uses that y for the collider and puts the object itself at y = 0,
  // where the model's feet are.
  Vec3 centre;
  Vec3 size;
  // In degrees, while `size` is measured before the turn. The bookshelf, 2.0 by 0.9 and turned by
  // 270, takes up 0.9 in x and 2.0 in z, so it spans x from -5.55 to -4.65, just clear of the left
  // wall at -5.6.
  float yaw;
  Model model;
};

/// Four short feet at the corners of a rectangle of half size `half`.
void AddFeet(MeshBuilder& mesh, Vec2 half, float radius) {
  // The feet go without an outline. It is put back to 1 at the end, because the callers go
  // straight on to draw the body.
  mesh.Paint(kWoodDark).Outline(0);
  for (const float x : {-half.x, half.x}) {
    for (const float z : {-half.y, half.y}) mesh.Cylinder({x, 0, z}, {x, 0.12f, z}, radius);
  }
  mesh.Outline(1);
}

// The open side looks towards -z. The blocks run into each other so that no gap shows between
// them: the seat cushions reach back to z = 0.35, while the back rest already begins at 0.26.
void Sofa(MeshBuilder& mesh) {
  AddFeet(mesh, {1.15f, 0.4f}, 0.06f);
  mesh.Paint(kSofa, kSofaLight);
  mesh.RoundedBox({0, 0.3f, 0}, {2.6f, 0.36f, 1.05f}, 0.12f);
  mesh.RoundedBox({0, 0.78f, 0.4f}, {2.5f, 0.8f, 0.28f}, 0.13f);
  for (const float x : {-1.2f, 1.2f}) mesh.RoundedBox({x, 0.58f, 0}, {0.3f, 0.5f, 1.05f}, 0.14f);
  mesh.Paint(kSofaLight, Rgb(0xffb6c6));
  for (const float x : {-0.52f, 0.52f}) mesh.RoundedBox({x, 0.53f, -0.06f}, {1.0f, 0.16f, 0.82f}, 0.07f);
  // A cushion, leaning on the back.
  const auto cushion = mesh.Place({-0.7f, 0.82f, 0.18f}, {-15, 0, 12});
  // Drawn round the origin, since the placement above has moved and tilted it. Nothing follows in
  // this function, so the placement needs no end of its own.
  mesh.Paint(kGold, kGoldLight).RoundedBox({0, 0, 0}, {0.5f, 0.44f, 0.14f}, 0.07f);
}

void CatTree(MeshBuilder& mesh) {
  mesh.Paint(kLavender, kLavenderLight).RoundedBox({0, 0.06f, 0}, {1.2f, 0.12f, 1.2f}, 0.05f);
  mesh.Paint(kRope, kRopeLight);
  // Each post ends exactly at the underside of its platform, 1.25 and 2.0 high. Move a platform
  // and its post has to change with it.
  mesh.Cylinder({-0.3f, 0.1f, -0.2f}, {-0.3f, 1.25f, -0.2f}, 0.1f);
  mesh.Cylinder({0.3f, 0.1f, 0.25f}, {0.3f, 2.0f, 0.25f}, 0.1f);
  mesh.Paint(kLavender, kLavenderLight);
  mesh.Cylinder({-0.25f, 1.25f, -0.15f}, {-0.25f, 1.35f, -0.15f}, 0.42f);
  mesh.Cylinder({0.25f, 2.0f, 0.2f}, {0.25f, 2.1f, 0.2f}, 0.45f);
  // A den on the top floor, and a ball on a string.
  mesh.Paint(kLavenderLight, Rgb(0xe2d9ff)).Torus({0.25f, 2.16f, 0.2f}, 0.3f, 0.1f);
  // The string hangs from the lower platform, inside its edge at x = -0.67, and ends at 0.85. The
  // ball's top is at 0.88, so the string runs a little way into it.
  mesh.Paint(kWoodDark).Outline(0).Cylinder({-0.55f, 1.25f, -0.15f}, {-0.55f, 0.85f, -0.15f}, 0.012f);
  mesh.Outline(1).Paint(kSofa, kSofaLight).Sphere({-0.55f, 0.8f, -0.15f}, 0.08f);
}

void CoffeeTable(MeshBuilder& mesh) {
  mesh.Paint(kWoodDark, kWood);
  for (const float x : {-0.55f, 0.55f}) {
    // The legs stop at 0.42, the underside of the table top, whose centre is at 0.47 and which is
    // 0.1 thick. The top therefore lies at 0.52, where the cup stands.
    for (const float z : {-0.3f, 0.3f}) mesh.Cone({x, 0, z}, {x, 0.42f, z}, 0.04f, 0.06f);
  }
  mesh.Paint(kWood, kWoodLight).RoundedBox({0, 0.47f, 0}, {1.55f, 0.1f, 0.95f}, 0.05f);
  // A teapot and a cup.
  mesh.Paint(kBlue, kBlueLight).Ellipsoid({-0.3f, 0.64f, 0.05f}, {0.16f, 0.13f, 0.16f});
  mesh.Cone({-0.18f, 0.62f, 0.05f}, {-0.04f, 0.72f, 0.05f}, 0.04f, 0.02f);
  mesh.Paint(kCream).Cylinder({0.35f, 0.52f, -0.1f}, {0.35f, 0.64f, -0.1f}, 0.07f);
  mesh.Paint(kSofa, kSofaLight).Sphere({0.15f, 0.6f, 0.2f}, 0.07f);
}

void Bookshelf(MeshBuilder& mesh) {
  mesh.Paint(kWoodDark, kWood).RoundedBox({0, 1.2f, 0}, {2.0f, 2.4f, 0.9f}, 0.05f);
  mesh.Paint(Rgb(0x7a4728)).Outline(0);
  for (const float y : {0.25f, 1.0f, 1.75f}) mesh.Box({0, y + 0.32f, -0.06f}, {1.8f, 0.62f, 0.8f});
  mesh.Outline(1);
  static constexpr std::uint32_t kSpines[] = {0xe36d8e, 0x4f8fe0, 0xffc94a, 0x5fbf98, 0x9b86e0, 0xf59b4a};
  for (int shelf = 0; shelf < 3; ++shelf) {
    const float y = 0.25f + 0.75f * static_cast<float>(shelf);
    float x = -0.82f;
    for (int book = 0; x < 0.7f; ++book) {
      // The remainder steps through 0, 1, 2, so widths repeat as 0.1, 0.14, 0.18 on each shelf,
      // 0.42 for three books. From x = -0.82 the twelfth book starts at 0.68, still below 0.7, and
      // ends at 0.86, within the shelf's half width of 0.9. Only the heights and colours shift
      // from shelf to shelf.
      const float width = 0.1f + 0.04f * static_cast<float>((book * 7 + shelf * 3) % 3);
      const float height = 0.42f + 0.06f * static_cast<float>((book * 5 + shelf) % 3);
      const Color spine = Rgb(kSpines[(book + shelf * 2) % 6]);
      mesh.Paint(spine).Box({x + width / 2, y + height / 2, -0.12f}, {width - 0.01f, height, 0.55f});
      x += width;
    }
  }
  mesh.Paint(kLeaf, kLeafLight).Sphere({0.6f, 2.55f, 0}, 0.2f);
  mesh.Paint(kTerracotta, kTerracottaLight).Cone({0.6f, 2.4f, 0}, {0.6f, 2.55f, 0}, 0.1f, 0.14f);
}

void Armchair(MeshBuilder& mesh) {
  AddFeet(mesh, {0.5f, 0.45f}, 0.05f);
  mesh.Paint(kMint, kMintLight);
  mesh.RoundedBox({0, 0.3f, 0}, {1.25f, 0.36f, 1.15f}, 0.14f);
  mesh.RoundedBox({0, 0.8f, 0.45f}, {1.2f, 0.85f, 0.26f}, 0.14f);
  for (const float x : {-0.55f, 0.55f}) mesh.RoundedBox({x, 0.58f, 0}, {0.22f, 0.46f, 1.1f}, 0.1f);
  mesh.Paint(kMintLight, Rgb(0xc6f2dc)).RoundedBox({0, 0.52f, -0.06f}, {0.88f, 0.14f, 0.9f}, 0.07f);
}

void Plant(MeshBuilder& mesh) {
  mesh.Paint(kTerracotta, kTerracottaLight)
      .Lathe({0, 0, 0}, {{0, 0}, {0.22f, 0}, {0.3f, 0.5f}, {0.33f, 0.52f}, {0.33f, 0.58f}, {0, 0.58f}});
  mesh.Paint(kLeaf, kLeafLight);
  for (int leaf = 0; leaf < 7; ++leaf) {
    // Seven steps of 51 degrees make 357, near enough a full turn for the leaves to look evenly
    // spread. Lean and height follow remainders by 3 and by 2, so neighbours differ without any
    // random numbers and the plant is the same each time.
    const float turn = static_cast<float>(leaf) * 51;
    const auto placed = mesh.Place({0, 0.55f, 0}, {0, turn, 0});
    const float lean = 0.25f + 0.08f * static_cast<float>(leaf % 3);
    mesh.Ellipsoid({0, 0.45f + 0.1f * static_cast<float>(leaf % 2), lean}, {0.12f, 0.4f, 0.1f});
  }
}

void Pouf(MeshBuilder& mesh) {
  // The profile starts and ends at radius 0, which closes the shape below and on top.
  mesh.Paint(kGold, kGoldLight)
      .Lathe({0, 0, 0}, SmoothProfile({{0, 0}, {0.36f, 0.02f}, {0.45f, 0.15f}, {0.4f, 0.3f}, {0, 0.33f}}, 3));
  mesh.Paint(Rgb(0xffffff)).Outline(0);
  for (int tuft = 0; tuft < 6; ++tuft) {
    const float turn = Radians(60.f * static_cast<float>(tuft));
    mesh.Sphere({0.22f * std::cos(turn), 0.305f, 0.22f * std::sin(turn)}, 0.025f);
  }
}

void FloorLamp(MeshBuilder& mesh) {
  mesh.Paint(kWoodDark, kWood).Cylinder({0, 0, 0}, {0, 0.06f, 0}, 0.22f);
  mesh.Cylinder({0, 0.06f, 0}, {0, 1.9f, 0}, 0.035f);
  mesh.Paint(kGold, kGoldLight).Cone({0, 1.75f, 0}, {0, 2.2f, 0}, 0.36f, 0.2f);
}

// One entry here is all a new piece needs: its model, collider and obstacle follow from it. The
// box is what cats keep clear of, not the whole model. The floor lamp's box, 0.5 wide, fits its
// foot of radius 0.22; the wider shade begins at 1.75, above a cat's head.
constexpr Piece kPieces[] = {
    {"Sofa", {-2.9f, 0.5f, 3.15f}, {2.7f, 1.0f, 1.1f}, 0, Sofa},
    {"CatTree", {3.7f, 1.1f, 3.1f}, {1.25f, 2.2f, 1.25f}, 0, CatTree},
    {"CoffeeTable", {-2.4f, 0.35f, 1.15f}, {1.6f, 0.7f, 1.0f}, 0, CoffeeTable},
    {"Bookshelf", {-5.1f, 1.2f, -0.2f}, {2.0f, 2.4f, 0.9f}, 270, Bookshelf},
    {"Armchair", {3.65f, 0.55f, -1.4f}, {1.3f, 1.1f, 1.2f}, 0, Armchair},
    {"Plant", {-5.05f, 0.5f, 3.35f}, {0.7f, 1.0f, 0.7f}, 0, Plant},
    {"FloorLamp", {-0.95f, 1.1f, 3.45f}, {0.5f, 2.2f, 0.5f}, 0, FloorLamp},
    {"Pouf", {2.3f, 0.17f, 0.6f}, {0.9f, 0.34f, 0.9f}, 0, Pouf},
};

// Pieces share the floor's layer, so whatever treats that layer as solid, such as the walker of a
// lone cat, is stopped by furniture too. The tag is what tells a piece from the bare floor. The
// mesh's lambda holds a copy of the model's function pointer and so does not depend on `piece`.
void AddPiece(SceneObject& parent, const Piece& piece) {
  SceneObject& object = parent.AddChild(piece.name, {piece.centre.x, 0, piece.centre.z});
  object.SetLocalRotation(FromEuler({0, piece.yaw, 0}));
  object.layer = kRoomFloorLayer;
  object.tag = AddFood::kObstacleTag;
  object.Add<BoxCollider3D>(piece.size, Vec3(0, piece.centre.y, 0));
  const Model model = piece.model;
  object
      .Add<MeshRenderer>(SharedMesh([model] {
        MeshBuilder mesh;
        model(mesh);
        return mesh.Build();
      }))
      .outline_width = kRoomOutline;
}

Mesh ModelShell() {
  MeshBuilder mesh;
  // In these Vec2 values y stands for the room's z. The floor gives a middle of (-0.5, 0.35) and a
  // span of 10.2 by 7.1.
  const Vec2 low = kRoomFloorMin, high = kRoomFloorMax;
  const Vec2 middle = (low + high) / 2.f, span = high - low;
  // The floor: planks of warm wood.
  mesh.Outline(0);
  constexpr float kPlank = 0.5f;
  // The planks' tops lie at y = 0. Fifteen of them start from z = -3.2, and the last, from 3.8,
  // runs on beneath the back wall.
  for (float z = low.y; z < high.y; z += kPlank) {
    // Rounded before the cast because z gathers small float errors: a quotient of 2.9999 would be
    // cut to 2, and two neighbouring planks would get the same shade.
    const bool light = static_cast<int>(std::round((z - low.y) / kPlank)) % 2 == 0;
    mesh.Paint(light ? kWood : Rgb(0xc07c48), light ? kWoodLight : Rgb(0xd89a60));
    mesh.Box({middle.x, -0.05f, z + kPlank / 2}, {span.x, 0.1f, kPlank - 0.015f});
  }
  // Under the viewer the boards run on out of sight.
  for (float z = low.y - kPlank; z > low.y - 4; z -= kPlank) {
    mesh.Paint(kWood, kWoodLight)
        .Box({middle.x, -0.05f, z + kPlank / 2}, {span.x + 4, 0.1f, kPlank - 0.015f});
  }
  // A dark board under all the planks, with its top at -0.06. It shows through the 0.015 gaps and
  // makes the joints. It reaches 4 beyond the floor towards the viewer, as the extra planks do.
  mesh.Paint(kWoodDark).Box({middle.x, -0.08f, middle.y - 2}, {span.x + 4, 0.04f, span.y + 4});

  // The walls, with a pink wainscot and a skirting board.
  const float back = high.y + kWallThickness / 2;
  const float height = kWallHeight;
  mesh.Paint(kWallLow, kWallHigh);
  // The walls stand outside the floor, with their inner faces on its edge. The back one is longer
  // by a wall's thickness at either end to fill the corners. None is modelled at the front, where
  // the viewer looks in.
  mesh.Box({middle.x, height / 2, back}, {span.x + 2 * kWallThickness, height, kWallThickness});
  for (const float x : {low.x - kWallThickness / 2, high.x + kWallThickness / 2}) {
    mesh.Box({x, height / 2, middle.y}, {kWallThickness, height, span.y});
  }
  mesh.Paint(kWainscot, kWainscotHigh);
  // Sunk 0.01 into the wall and standing 0.03 out of it. Two faces in the same plane would
  // flicker, so the trim that follows has its own depth: the rail on top stands out by 0.07 and
  // the skirting board by 0.065.
  mesh.Box({middle.x, 0.55f, high.y - 0.01f}, {span.x, 1.1f, 0.04f});
  for (const float x : {low.x + 0.01f, high.x - 0.01f}) mesh.Box({x, 0.55f, middle.y}, {0.04f, 1.1f, span.y});
  mesh.Paint(kCream).Outline(1);
  mesh.Box({middle.x, 1.12f, high.y - 0.03f}, {span.x, 0.06f, 0.08f});
  for (const float x : {low.x + 0.03f, high.x - 0.03f})
    mesh.Box({x, 1.12f, middle.y}, {0.08f, 0.06f, span.y});
  // A picture rail high up, which tall screens see.
  mesh.Box({middle.x, 4.55f, high.y - 0.03f}, {span.x, 0.08f, 0.08f});
  for (const float x : {low.x + 0.03f, high.x - 0.03f})
    mesh.Box({x, 4.55f, middle.y}, {0.08f, 0.08f, span.y});
  mesh.Paint(kWoodDark, kWood);
  mesh.Box({middle.x, 0.08f, high.y - 0.03f}, {span.x, 0.16f, 0.07f});
  for (const float x : {low.x + 0.03f, high.x - 0.03f})
    mesh.Box({x, 0.08f, middle.y}, {0.07f, 0.16f, span.y});

  // The window, with the sky beyond, and its curtains.
  const Vec3 window{1.1f, 2.6f, high.y - 0.02f};
  // ModelSunbeams repeats this window's x and y, so move both together. What belongs to the window
  // is set at smaller z than the pane, towards the viewer, or the pane would hide it.
  mesh.Paint(kSkyLow, kSkyHigh).Outline(0).Box(window, {2.0f, 1.7f, 0.02f});
  mesh.Paint(Rgb(0xffffff, 1)).Ellipsoid(window + Vec3(0.45f, 0.45f, -0.02f), {0.28f, 0.12f, 0.01f});
  mesh.Ellipsoid(window + Vec3(0.7f, 0.5f, -0.02f), {0.2f, 0.1f, 0.01f});
  mesh.Paint(kGold, kGoldLight).Disc(window + Vec3(-0.55f, 0.4f, -0.02f), {0.2f, 0.2f});
  mesh.Outline(1).Paint(Rgb(0xf4e4cf), kCream);
  mesh.Box(window + Vec3(0, 0.9f, -0.05f), {2.2f, 0.12f, 0.1f});
  mesh.Box(window + Vec3(0, -0.9f, -0.08f), {2.4f, 0.12f, 0.22f});
  for (const float x : {-1.05f, 0.f, 1.05f}) mesh.Box(window + Vec3(x, 0, -0.05f), {0.1f, 1.7f, 0.08f});
  mesh.Box(window + Vec3(0, 0, -0.05f), {2.0f, 0.08f, 0.08f});
  mesh.Paint(Rgb(0x8fb9f0), Rgb(0xb5d6ff));
  for (const float side : {-1.f, 1.f}) {
    const auto curtain = mesh.Place(window + Vec3(side * 1.3f, 0.05f, -0.15f));
    mesh.Capsule({0, -0.9f, 0}, {0, 0.9f, 0}, 0.2f);
    mesh.Paint(kGold).Torus({0, -0.25f, 0}, 0.21f, 0.03f);
    // The tie has left the paint gold. This puts the curtain's blue back for the second pass of
    // the loop.
    mesh.Paint(Rgb(0x8fb9f0), Rgb(0xb5d6ff));
  }
  mesh.Paint(kWoodDark).Cylinder(window + Vec3(-1.7f, 1.02f, -0.15f), window + Vec3(1.7f, 1.02f, -0.15f),
                                 0.03f);

  // Pictures on the walls: a fish and a heart.
  const Vec3 fish{-3.2f, 2.8f, high.y - 0.03f};
  mesh.Paint(kWoodDark, kWood).RoundedBox(fish, {0.9f, 0.7f, 0.06f}, 0.03f);
  mesh.Paint(kCream).Box(fish + Vec3(0, 0, -0.035f), {0.74f, 0.54f, 0.01f});
  mesh.Paint(kBlue, kBlueLight).Ellipsoid(fish + Vec3(-0.04f, 0, -0.05f), {0.2f, 0.12f, 0.02f});
  mesh.Cone(fish + Vec3(0.14f, 0, -0.05f), fish + Vec3(0.28f, 0, -0.05f), 0.02f, 0.1f);
  const Vec3 heart{-1.75f, 3.05f, high.y - 0.03f};
  mesh.Paint(kGold, kGoldLight).RoundedBox(heart, {0.6f, 0.6f, 0.06f}, 0.03f);
  mesh.Paint(kCream).Box(heart + Vec3(0, 0, -0.035f), {0.46f, 0.46f, 0.01f});
  {
    // The braces end the placement with the heart. Without them the shelf and everything after it
    // would be moved and turned as well.
    const auto placed = mesh.Place(heart + Vec3(0, 0, -0.05f), {0, 180, 0});
    mesh.Paint(kSofa, kSofaLight).Extrude({0, 0, 0}, HeartPolygon(0.3f), 0.03f, 0.01f);
  }
  // A shelf with a clock on the right wall.
  const Vec3 shelf{high.x - 0.15f, 2.4f, 0.6f};
  mesh.Paint(kWoodDark, kWood).Box(shelf, {0.3f, 0.06f, 1.4f});
  mesh.Paint(kMint, kMintLight)
      .Cylinder(shelf + Vec3(-0.05f, 0.03f, 0.3f), shelf + Vec3(-0.05f, 0.35f, 0.3f), 0.1f);
  // Things on the shelf rest on its top, 0.03 above its centre: here the ball's centre at 0.15
  // less its radius of 0.12.
  mesh.Paint(kSofa, kSofaLight).Sphere(shelf + Vec3(-0.05f, 0.15f, -0.3f), 0.12f);

  // Bunting along the back wall.
  {
    constexpr std::uint32_t kFlags[] = {0xe36d8e, 0xffc94a, 0x5fbf98, 0x4f8fe0, 0x9b86e0, 0xf59b4a};
    const float line_y = 3.75f, sag = 0.35f;
    std::vector<Vec3> line;
    // The line hangs in a parabola: the factor 4 * share * (1 - share) is 0 at the walls and 1
    // halfway, so the string drops from 3.75 to 3.4 in the middle. The small addition to the limit
    // keeps a last point that float error might push just past it.
    for (float x = low.x + 0.2f; x <= high.x - 0.2f + 1e-3f; x += 0.25f) {
      const float share = (x - low.x) / span.x;
      line.emplace_back(x, line_y - sag * 4 * share * (1 - share), high.y - 0.06f);
    }
    mesh.Paint(kWoodDark).Outline(0).Tube(line, 0.012f);
    mesh.Outline(1);
    // A flag on every second point, 0.5 apart, leaving both ends of the string bare. The test adds
    // to i instead of subtracting from the size, which is unsigned and would wrap round for a line
    // of fewer than two points.
    for (std::size_t i = 2; i + 2 < line.size(); i += 2) {
      const auto flag = mesh.Place(line[i] + Vec3(0, -0.02f, -0.01f));
      mesh.Paint(Rgb(kFlags[(i / 2) % 6])).Extrude({0, 0, 0}, {{-0.14f, 0}, {0, -0.3f}, {0.14f, 0}}, 0.02f);
    }
  }
  // A shelf above the sofa, with books and a little plant.
  const Vec3 ledge{-3.4f, 2.05f, high.y - 0.16f};
  mesh.Paint(kWoodDark, kWood).Box(ledge, {1.6f, 0.07f, 0.3f});
  // The books differ in height but share a base: each centre is half the book's height plus 0.03,
  // just under the ledge's top at 0.035, so that no gap shows. For this one, 0.17 + 0.03 = 0.2.
  mesh.Paint(kBlue).Box(ledge + Vec3(-0.55f, 0.2f, 0), {0.1f, 0.34f, 0.22f});
  mesh.Paint(kGold).Box(ledge + Vec3(-0.43f, 0.18f, 0), {0.1f, 0.3f, 0.22f});
  mesh.Paint(kSofa).Box(ledge + Vec3(-0.31f, 0.16f, 0), {0.1f, 0.26f, 0.22f});
  mesh.Paint(kTerracotta, kTerracottaLight)
      .Cone(ledge + Vec3(0.45f, 0.03f, 0), ledge + Vec3(0.45f, 0.22f, 0), 0.08f, 0.11f);
  mesh.Paint(kLeaf, kLeafLight).Sphere(ledge + Vec3(0.45f, 0.3f, 0), 0.12f);
  mesh.Paint(kMint, kMintLight).Sphere(ledge + Vec3(0.05f, 0.14f, 0), 0.1f);

  // A round rug, and a cat bed on it.
  mesh.Outline(0).Paint(Rgb(0xf38fa9), Rgb(0xffc8d4)).Disc({-0.4f, 0.01f, 0.4f}, {2.3f, 1.5f});
  // The flat layers are stacked by tiny steps, or they would flicker where they overlap: the rug
  // at 0.01, its middle at 0.015, the pads at 0.02 and the toes at 0.021.
  mesh.Paint(Rgb(0xffe4ea), Rgb(0xfff3f6)).Disc({-0.4f, 0.015f, 0.4f}, {1.7f, 1.05f});
  // Paw prints walk across it.
  mesh.Paint(Rgb(0xf7a9bc));
  for (int print = 0; print < 5; ++print) {
    const Vec3 pad{-1.6f + 0.55f * static_cast<float>(print), 0.02f,
                   0.1f + 0.22f * static_cast<float>(print % 2)};
    mesh.Disc(pad, {0.09f, 0.07f});
    for (const float toe : {-0.08f, 0.f, 0.08f}) mesh.Disc(pad + Vec3(toe, 0.001f, 0.1f), {0.035f, 0.035f});
  }
  // The bed, like the toys and rugs, belongs to the shell's mesh. It has no collider and is not
  // among the obstacles, so cats walk across it.
  mesh.Outline(1).Paint(kLavender, kLavenderLight).Torus({1.4f, 0.1f, 2.8f}, 0.4f, 0.13f);
  mesh.Paint(kLavenderLight, Rgb(0xe2d9ff)).Cylinder({1.4f, 0, 2.8f}, {1.4f, 0.08f, 2.8f}, 0.4f);
  // A striped runner near the viewer, which a tall screen shows the whole of, fringed at its ends.
  {
    const Vec3 runner{0.5f, 0.006f, -2.35f};
    constexpr float kLength = 3.2f, kWidth = 1.2f;
    // The three layers differ only in height: their tops lie at 0.012, 0.014 and 0.016, so the
    // stripes show above the mint and the mint above the border.
    mesh.Outline(0).Paint(Rgb(0x3f9f78)).Box(runner, {kLength, 0.012f, kWidth});
    mesh.Paint(kMint, kMintLight).Box(runner + Vec3(0, 0.002f, 0), {kLength - 0.16f, 0.012f, kWidth - 0.16f});
    mesh.Paint(kCream);
    for (const float x : {-1.1f, -0.4f, 0.4f, 1.1f}) {
      mesh.Box(runner + Vec3(x, 0.004f, 0), {0.22f, 0.012f, kWidth - 0.16f});
    }
    mesh.Paint(Rgb(0xffd9a0));
    for (const float end : {-1.f, 1.f}) {
      // Ten threads at either end, from z = -0.52 to 0.56 about the runner's middle, each starting
      // where the runner stops.
      for (float z = -kWidth / 2 + 0.08f; z < kWidth / 2; z += 0.12f) {
        mesh.Box(runner + Vec3(end * (kLength / 2 + 0.07f), 0, z), {0.14f, 0.01f, 0.04f});
      }
    }
  }
  // Toys: balls, a ball of yarn with its loose end, and a toy mouse.
  mesh.Outline(1).Paint(kSofa, kSofaLight).Sphere({0.9f, 0.12f, -0.6f}, 0.12f);
  mesh.Paint(kGold, kGoldLight).Sphere({-3.6f, 0.1f, -1.8f}, 0.1f);
  {
    const Vec3 yarn{2.55f, 0.17f, -2.55f};
    mesh.Paint(kLavender, kLavenderLight).Sphere(yarn, 0.17f);
    mesh.Outline(0).Paint(Rgb(0x7d68c8));
    for (const float turn : {-30.f, 20.f, 70.f}) {
      const auto wound = mesh.Place(yarn, {turn, 30, 0});
      // The thread's outer edge is at 0.168 + 0.012 = 0.18, so it stands 0.01 out of the ball,
      // whose radius is 0.17. Most of it stays buried and looks wound on.
      mesh.Torus({0, 0, 0}, 0.168f, 0.012f);
    }
    mesh.Outline(1).Paint(kLavender).Tube({yarn + Vec3(-0.12f, -0.14f, -0.08f),
                                           {2.15f, 0.02f, -2.7f},
                                           {2.0f, 0.02f, -2.6f},
                                           {1.75f, 0.02f, -2.75f}},
                                          0.02f);
  }
  {
    // Modelled with its nose towards -z and its tail towards +z, then turned as a whole; the
    // braces keep the turn to the mouse.
    const auto mouse = mesh.Place({-1.7f, 0, -2.75f}, {0, -35, 0});
    mesh.Paint(Rgb(0x9a92a8), Rgb(0xc9c2cf)).Ellipsoid({0, 0.09f, 0}, {0.12f, 0.09f, 0.2f});
    mesh.Paint(Rgb(0xf7a9bc)).Sphere({-0.07f, 0.17f, -0.1f}, 0.045f).Sphere({0.07f, 0.17f, -0.1f}, 0.045f);
    mesh.Sphere({0, 0.08f, -0.2f}, 0.025f);
    mesh.Paint(Rgb(0x9a92a8)).Tube({{0, 0.05f, 0.18f}, {0.12f, 0.02f, 0.35f}, {0.05f, 0.02f, 0.5f}}, 0.015f);
  }
  return mesh.Build();
}

/// Light that falls from the window onto the floor.
Mesh ModelSunbeams() {
  MeshBuilder mesh;
  mesh.Material(kSunbeamMaterial).Outline(0).Paint(Rgb(0xfff4c2, 0.0f), Rgb(0xfff4c2, 0.32f));
  const Vec3 window{1.1f, 2.6f, kRoomFloorMax.y - 0.05f};
  for (const float x : {-0.55f, 0.5f}) {
    // Called for the four corners of one pane's beam. Row 1 lies at the window and row 0 on the
    // floor, 0.9 to the left and 2.6 nearer the viewer. For the left pane's column 0 that is (0.1,
    // 3.35, 3.85) at the top and (-0.8, 0.02, 1.25) below.
    mesh.Surface(1, 1, [&](int column, int row) {
      const float across = column == 0 ? -0.45f : 0.45f;
      const Vec3 top = window + Vec3(x + across, row == 1 ? 0.75f : -0.75f, 0);
      // Down and towards the viewer, as from a sun high on the right.
      const Vec3 floor{top.x - 0.9f - (row == 1 ? 0.6f : 0), 0.02f, top.z - 2.6f - (row == 1 ? 1.3f : 0)};
      return MeshBuilder::Point{row == 1 ? top : floor};
    });
  }
  return mesh.Build();
}

}  // namespace

std::vector<NavObstacle> BuildRoom(SceneObject& parent) {
  SceneObject& shell = parent.AddChild("Shell");
  shell.Add<MeshRenderer>(SharedMesh(ModelShell)).outline_width = kRoomOutline;
  auto& beams = parent.AddChild("Sunbeams").Add<MeshRenderer>(SharedMesh(ModelSunbeams));
  // The mesh refers to slot 1, so the list must have two entries before that slot is set. The
  // beams are unlit, since they stand for light themselves, and transparent, since their paint
  // goes from clear to 0.32.
  beams.materials.resize(kSunbeamMaterial + 1);
  beams.materials[kSunbeamMaterial] = {.lit = false, .transparent = true};

  const Vec2 middle = (kRoomFloorMin + kRoomFloorMax) / 2.f, span = kRoomFloorMax - kRoomFloorMin;
  // The box is 0.2 thick and centred at -0.1, which puts its top at y = 0, level with the planks.
  // This object is for collisions alone; the shell draws the floor.
  SceneObject& floor = parent.AddChild("Floor", {middle.x, -0.1f, middle.y});
  floor.layer = kRoomFloorLayer;
  floor.Add<BoxCollider3D>(Vec3(span.x, 0.2f, span.y));
  // Walls, so that nothing walks out of the room. The camera looks through the one in front.
  constexpr float kWallReach = 3;
  // Each entry is a centre and a size. The boxes are 1 thick with their inner faces on the floor's
  // edge, and 1 longer at either end so that they close the corners. They are 3 high, half as high
  // as the walls one sees, but well above a cat.
  const Vec3 walls[][2] = {
      {{middle.x, kWallReach / 2, kRoomFloorMax.y + 0.5f}, {span.x + 2, kWallReach, 1}},
      {{kRoomFloorMin.x - 0.5f, kWallReach / 2, middle.y}, {1, kWallReach, span.y + 2}},
      {{kRoomFloorMax.x + 0.5f, kWallReach / 2, middle.y}, {1, kWallReach, span.y + 2}},
      {{middle.x, kWallReach / 2, kRoomFloorMin.y - 0.5f}, {span.x + 2, kWallReach, 1}},
  };
  for (const auto& [centre, size] : walls) {
    SceneObject& wall = parent.AddChild("Wall", centre);
    wall.layer = kRoomWallLayer;
    wall.Add<BoxCollider3D>(size);
  }

  // The obstacles repeat the colliders' boxes and turns, so paths are planned round the same
  // shapes that bodies bump into.
  std::vector<NavObstacle> obstacles;
  for (const Piece& piece : kPieces) {
    AddPiece(parent, piece);
    obstacles.push_back({piece.centre, piece.size, piece.yaw});
  }
  return obstacles;
}

}  // namespace orbly
