/*
 * Models what the cats wear by adding shapes to a MeshBuilder. AddNeckwear and AddHeadwear set the
 * main colour, choose an item by its enum value and leave the shapes to a small function; headwear
 * is first moved into position by PutOn. All of them share the builder's current transform, paint,
 * outline and detail, so the order of calls matters: a setting applies to the shapes after it. The
 * object that Place returns restores that state when it is destroyed, which is why it is kept in a
 * named local although nothing reads it.
 */
#include <cmath>

#include "content/cats/cat_mesh.h"

namespace orbly {
namespace {

const Color kGoldShade = Rgb(0xffa91f), kGold = Rgb(0xffdf5e), kSnow = Rgb(0xffffff), kInk = Rgb(0x5a3a48);
const Color kLeaf = Rgb(0x5cc24e);

// Neckwear is modelled around the middle of the neck, with y up and z towards the front. The
// pendant's z of 0.205 therefore puts it before the collar's radius of 0.168.
constexpr float kNeckRadius = 0.168f;
constexpr Vec3 kPendant(0, -0.072f, 0.205f);
constexpr Vec3 kCrownOfHead(0, 0.235f, 0.01f);
/// In front of the left ear, where a clip sits.
constexpr Vec3 kTemple(-0.185f, 0.18f, 0.14f), kTempleTurn(-28, -22, 20);

// Goes 30% of the way to white: a channel at 0.5 becomes 0.65.
Color Lighter(Color color) {
  return glm::mix(color, kSnow, 0.3f);
}

/// Calls `add` `count` times, each turned further about the axis of `full_turn` (360 degrees on one axis).
template <typename Add>
void Ring(MeshBuilder& mesh, int count, Vec3 full_turn, Add add) {
  for (int i = 0; i < count; ++i) {
    // The turn is worked out afresh from the start, as the scope ends with each pass. With a count
    // of 5 and 360 degrees the copies stand at 0, 72, 144, 216 and 288, so none lands on the
    // first. The casts keep the share from being an integer division.
    const auto turned = mesh.Place({}, full_turn * (static_cast<float>(i) / static_cast<float>(count)));
    add(i);
  }
}

template <typename Add>
void BothSides(MeshBuilder& mesh, Add add) {
  // `add` models the side at positive x and is run a second time with x negated. A part in the
  // middle, such as a bow's knot or the bridge of the glasses, has to be added outside, or it
  // would be there twice.
  for (const float side : {-1.f, 1.f}) {
    const auto mirrored = mesh.Place({}, {}, Vec3(side, 1, 1));
    add();
  }
}

void AddHoop(MeshBuilder& mesh, Vec3 centre, float radius, float thickness) {
  // Keeps the raised detail from leaking into later shapes. Multiplying before dividing matters
  // for whole numbers: 10 gives 15, while 3 / 2 on its own would be 1.
  const auto style = mesh.Place();
  mesh.Detail(mesh.detail() * 3 / 2).Torus(centre, radius, thickness);
}

void AddBead(MeshBuilder& mesh, Vec3 centre, Vec3 radii) {
  const auto style = mesh.Place();
  mesh.Detail(mesh.detail() * 2 / 3).Ellipsoid(centre, radii);
}

// The other measures are shares of `radius`, so a star keeps its proportions at any size.
void AddStar(MeshBuilder& mesh, Vec3 centre, float radius) {
  mesh.Extrude(centre, StarPolygon(5, radius, radius * 0.55f), radius * 0.5f, radius * 0.12f);
}

// The leaf is modelled one unit long and scaled by `length`. Its bead runs along x from -0.05 to
// 1.05, so it starts slightly behind the stalk's point and leaves no gap there.
void AddLeaf(MeshBuilder& mesh, Vec3 stalk, Vec3 turn, float length) {
  const auto placed = mesh.Place(stalk, turn, length);
  AddBead(mesh.Paint(kLeaf, Lighter(kLeaf)), {0.5f, 0, 0}, {0.55f, 0.3f, 0.14f});
}

void AddBow(MeshBuilder& mesh, Color color) {
  mesh.Paint(color, Lighter(color));
  BothSides(mesh, [&] {
    // A lathe turns its profile about y, so the -90 degrees lay the wing along x, and the 0.5
    // flattens it from front to back. The knot added afterwards hides the place where the wings
    // meet.
    const auto wing = mesh.Place({}, {0, 0, -90}, Vec3(1, 1, 0.5f));
    mesh.Lathe({}, {{0.015f, 0}, {0.05f, 0.05f}, {0.066f, 0.095f}, {0.05f, 0.122f}, {0, 0.13f}});
  });
  AddBead(mesh, {0, 0, 0.012f}, Vec3(0.032f));
}

void AddBlossom(MeshBuilder& mesh, Color color) {
  mesh.Paint(color);
  Ring(mesh, 5, {0, 0, 360}, [&](int) { AddBead(mesh, {0, 0.058f, 0}, {0.04f, 0.046f, 0.018f}); });
  AddBead(mesh.Paint(kGoldShade, kGold), {0, 0, 0.016f}, {0.032f, 0.032f, 0.022f});
}

void AddCollar(MeshBuilder& mesh) {
  AddHoop(mesh, {}, kNeckRadius, 0.034f);
}

void AddBell(MeshBuilder& mesh) {
  mesh.Paint(kGoldShade, kGold).Sphere(kPendant, 0.05f);
  mesh.Paint(Rgb(0xa85f14)).Outline(0).Detail(4);
  // Both ends of the slit are about 0.047 from the bell's centre, and its own radius of 0.007
  // brings it out to 0.054, just beyond the 0.05 of the sphere. Any deeper and it would disappear
  // inside.
  mesh.Capsule(kPendant + Vec3(0, -0.008f, 0.046f), kPendant + Vec3(0, -0.03f, 0.036f), 0.007f);
}

void AddScarf(MeshBuilder& mesh, Color color) {
  AddHoop(mesh, {0, -0.008f, 0}, kNeckRadius, 0.052f);
  const auto hanging = mesh.Place({-0.085f, -0.02f, 0.195f}, {-16, -20, -10});
  mesh.RoundedBox({0, -0.075f, 0}, {0.095f, 0.18f, 0.04f}, 0.02f);
  // The stripe is as thick as the scarf's end but 0.002 further forward, so that their front faces
  // do not coincide and flicker.
  mesh.Paint(glm::mix(color, kSnow, 0.8f)).Outline(0).Box({0, -0.115f, 0.002f}, {0.09f, 0.024f, 0.04f});
}

void AddBandana(MeshBuilder& mesh) {
  AddCollar(mesh);
  constexpr int kColumns = 8, kRows = 3;
  // A triangle bent around the chest. At the bottom, `up` is 0: the angle spans just 0.04 radians
  // to either side at y -0.15, which keeps the tip from shrinking to a single point. At the top it
  // spans 1.09, about 62 degrees to either side, at y 0 and closer to the neck.
  mesh.Surface(kColumns, kRows, [](int column, int row) {
    const float up = static_cast<float>(row) / kRows;
    const float angle = (1 - 2 * static_cast<float>(column) / kColumns) * (0.04f + 1.05f * up);
    const float radius = std::lerp(0.235f, 0.19f, up * up);
    return MeshBuilder::Point{{std::sin(angle) * radius, -0.15f * (1 - up), std::cos(angle) * radius}};
  });
}

// `at` is the top of the fruit. The stalk starts 0.02 below it, so it is rooted in the flesh.
void AddStalkAndLeaf(MeshBuilder& mesh, Vec3 at) {
  mesh.Paint(kLeaf).Cylinder(at - Vec3(0, 0.02f, 0), at + Vec3(0, 0.03f, 0), 0.012f);
  AddLeaf(mesh, at + Vec3(0, 0.02f, 0), {0, 0, 25}, 0.09f);
}

void AddSprout(MeshBuilder& mesh) {
  mesh.Paint(kLeaf).Cylinder({}, {0, 0.11f, 0}, 0.013f);
  BothSides(mesh, [&] { AddLeaf(mesh, {0, 0.1f, 0}, {-20, 0, 28}, 0.12f); });
}

void AddCherries(MeshBuilder& mesh) {
  // The cherry takes the colour that the caller has painted. The green set after it ends with each
  // side's scope, so the second cherry is not green.
  BothSides(mesh, [&] {
    mesh.Sphere({0.055f, 0.055f, 0.05f}, 0.056f);
    mesh.Paint(kLeaf).Detail(4).Cylinder({0.05f, 0.1f, 0.05f}, {0, 0.2f, 0.04f}, 0.008f);
  });
  AddLeaf(mesh, {0, 0.195f, 0.04f}, {0, 0, 10}, 0.09f);
}

/// A dome sprinkled with spots: a toadstool's cap, the top of a strawberry.
void AddSpottedDome(MeshBuilder& mesh, Vec2 size, Color spot_color, Vec2 spot) {
  // The profile below is one unit wide and high, and this scale gives it its real size. The spots
  // are scaled along with it.
  const auto placed = mesh.Place({}, {}, Vec3(size.x, size.y, size.x));
  mesh.Lathe({},
             {{0, -0.1f}, {0.9f, -0.12f}, {1, 0.1f}, {0.9f, 0.46f}, {0.68f, 0.75f}, {0.36f, 0.94f}, {0, 1}});
  mesh.Paint(spot_color).Outline(0);
  Ring(mesh, 10, {0, 360, 0}, [&](int i) {
    // Neighbouring spots are raised by 22 and 48 degrees in turn, which makes two staggered rows
    // of five. An even count is needed for the pattern to close.
    const auto raised = mesh.Place({}, {i % 2 == 0 ? -22 : -48, 0, 0});
    AddBead(mesh, {0, 0, 0.97f}, {spot, 0.06f});
  });
}

void AddGlasses(MeshBuilder& mesh) {
  mesh.Outline(0);
  BothSides(mesh, [&] {
    mesh.Cylinder({0.235f, 0.01f, 0.232f}, {0.315f, 0.03f, 0.04f}, 0.01f);
    // A hoop lies flat, as a collar does, so 90 degrees about x stand it up to face forward.
    const auto lens = mesh.Place({0.138f, -0.005f, 0.262f}, {90, 14, 0});
    AddHoop(mesh, {}, 0.098f, 0.012f);
  });
  mesh.Cylinder({-0.045f, 0.01f, 0.286f}, {0.045f, 0.01f, 0.286f}, 0.011f);
}

void AddHeadphones(MeshBuilder& mesh) {
  BothSides(mesh, [&] {
    mesh.Ellipsoid({0.335f, 0.01f, 0.04f}, {0.06f, 0.105f, 0.1f});
    mesh.Paint(kSnow).Ellipsoid({0.378f, 0.01f, 0.04f}, {0.03f, 0.058f, 0.055f});
  });
  const std::vector<Vec3> band = {{-0.325f, 0.06f, 0.06f},
                                  {-0.22f, 0.2f, 0.1f},
                                  {0, 0.258f, 0.11f},
                                  {0.22f, 0.2f, 0.1f},
                                  {0.325f, 0.06f, 0.06f}};
  // Adding 1 keeps the halved detail above zero.
  mesh.Detail(mesh.detail() / 2 + 1).Tube(SmoothPath(band, 3), 0.024f);
}

void AddAntennae(MeshBuilder& mesh) {
  BothSides(mesh, [&] {
    mesh.Sphere({0.11f, 0.2f, 0.06f}, 0.04f);
    mesh.Paint(kInk).Detail(5).Tube({{0.05f, -0.01f, 0.05f}, {0.06f, 0.1f, 0.05f}, {0.1f, 0.18f, 0.06f}},
                                    0.01f);
  });
}

void AddHorn(MeshBuilder& mesh, Color color) {
  const auto leaning = mesh.Place({0, -0.03f, 0.11f}, {20, 0, 0});
  mesh.Lathe({}, {{0.062f, 0}, {0.012f, 0.25f}, {0, 0.262f}}).Paint(glm::mix(color, kSnow, 0.7f)).Outline(0);
  // The horn narrows by 0.2 for each unit of height, from 0.062 to 0.012 over 0.25. The rings use
  // the same slope from 0.06, giving 0.048, 0.036 and 0.024, so they hug the horn all the way up.
  for (const float height : {0.06f, 0.12f, 0.18f}) {
    const auto twisted = mesh.Place({0, height, 0}, {0, 0, 14});
    mesh.Torus({}, 0.06f - height * 0.2f, 0.009f);
  }
}

void AddCrown(MeshBuilder& mesh) {
  mesh.Paint(kGoldShade, kGold).Lathe({}, {{0.105f, -0.02f}, {0.122f, 0.075f}, {0, 0.075f}});
  Ring(mesh, 6, {0, 360, 0}, [&](int) {
    // Sits on the tip of the point below: a height of 0.095 leaning out by 14 degrees from y 0.07
    // and z 0.105 ends near y 0.162 and z 0.128. Change the lean or the height and this position
    // has to follow.
    AddBead(mesh.Paint(kGold), {0, 0.165f, 0.128f}, Vec3(0.02f));
    const auto leaning = mesh.Place({0, 0.07f, 0.105f}, {14, 0, 0});
    mesh.Extrude({}, {{-0.06f, 0}, {0.06f, 0}, {0, 0.095f}}, 0.022f);
  });
  AddBead(mesh.Paint(Rgb(0xee3d5c)), {0, 0.045f, 0.118f}, {0.026f, 0.03f, 0.015f});
}

void AddPartyHat(MeshBuilder& mesh) {
  mesh.Cone({0, -0.02f, 0}, {0, 0.25f, 0}, 0.115f, 0.008f);
  mesh.Paint(kGold).Sphere({0, 0.26f, 0}, 0.036f).Paint(kSnow).Outline(0);
  // Two white bands that follow the cone about 0.005 outside its surface. At y 0.04, for example,
  // the cone's radius is 0.091 and the band's is 0.096.
  mesh.Lathe({}, {{0.096f, 0.04f}, {0.084f, 0.07f}}).Lathe({}, {{0.064f, 0.12f}, {0.052f, 0.15f}});
}

/// A hat with a brim and a band. `crown` is its profile from the brim up.
void AddBrimmedHat(MeshBuilder& mesh, float brim, const std::vector<Vec2>& crown, Color band) {
  mesh.Detail(mesh.detail() * 3 / 2);
  mesh.Lathe({}, {{0, 0}, {brim - 0.012f, -0.004f}, {brim, 0.01f}, {brim - 0.012f, 0.024f}, {0, 0.034f}});
  mesh.Lathe({}, crown);
  // `crown` must have at least one point, and the first must be the one at the brim, because the
  // band is fitted 0.005 outside it.
  const float radius = crown.front().x + 0.005f;
  mesh.Paint(band).Outline(0).Lathe({}, {{radius, 0.02f}, {radius - 0.002f, 0.07f}, {0, 0.075f}});
}

void AddWizardHat(MeshBuilder& mesh) {
  // The bent tip comes first, while the hat's own colour is still set; AddBrimmedHat leaves the
  // builder with the band's paint and no outline, which the star then takes on.
  mesh.Tube(SmoothPath({{0, 0.2f, 0}, {0.02f, 0.27f, 0}, {0.085f, 0.3f, 0}}, 2), 0.052f, 0.014f);
  AddBrimmedHat(mesh, 0.215f, {{0.125f, 0.02f}, {0.095f, 0.11f}, {0.05f, 0.21f}}, kGold);
  AddStar(mesh, {0, 0.135f, 0.09f}, 0.04f);
}

void AddChefHat(MeshBuilder& mesh) {
  mesh.Cylinder({0, -0.02f, 0}, {0, 0.11f, 0}, 0.11f);
  // The puffs have a radius of 0.08 and stand 0.075 from the axis, so they overlap in the middle
  // and leave no hole.
  Ring(mesh, 5, {0, 360, 0}, [&](int) { mesh.Sphere({0, 0.155f, 0.075f}, 0.08f); });
}

void AddSailorCap(MeshBuilder& mesh) {
  mesh.Cylinder({0, -0.02f, 0}, {0, 0.05f, 0}, 0.125f);
  mesh.Paint(kSnow).Ellipsoid({0, 0.085f, 0}, {0.17f, 0.055f, 0.16f});
  AddBead(mesh.Paint(Rgb(0xee3d5c)), {0, 0.155f, 0}, Vec3(0.03f));
}

void AddBobbleHat(MeshBuilder& mesh) {
  mesh.Ellipsoid({0, 0.02f, 0}, {0.145f, 0.14f, 0.145f}).Paint(kSnow).Sphere({0, 0.19f, 0}, 0.052f);
  AddHoop(mesh, {0, 0.002f, 0}, 0.138f, 0.034f);
}

void AddGarland(MeshBuilder& mesh, Color color) {
  AddHoop(mesh.Paint(kLeaf), {0, -0.045f, 0}, 0.2f, 0.018f);
  for (int i = -1; i <= 1; ++i) {
    // The turn about the head comes before the step out to the wreath, so the blossoms spread
    // along it at -40, 0 and 40 degrees. The other way round, they would turn on the spot.
    const auto turned = mesh.Place({}, {0, 40 * i, 0});
    const auto placed = mesh.Place({0, -0.035f, 0.215f}, {-35, 0, 0}, 0.68f);
    AddBlossom(mesh, i == 0 ? kSnow : color);
  }
}

/// Where on the head each thing is worn.
MeshBuilder::Scope PutOn(MeshBuilder& mesh, Headwear headwear) {
  using enum Headwear;
  // The caller has to keep the returned scope for as long as it adds shapes. Glasses and
  // headphones are modelled in the head's own coordinates and need no shift.
  switch (headwear) {
    case kGlasses:
    case kHeadphones:
      return mesh.Place();
    case kBow:
    case kFlower:
    case kStarPin:
      return mesh.Place(kTemple, kTempleTurn, 1.1f);
    case kPartyHat:
    case kTopHat:
    case kSailorCap:
    case kBeret:
    case kWizardHat:
      return mesh.Place(kCrownOfHead + Vec3(-0.025f, -0.002f, 0.04f), {8, 0, 9});
    default:
      return mesh.Place(kCrownOfHead + Vec3(0, 0, 0.03f), {6, 0, 0});
  }
}

}  // namespace

// Opens no scope of its own, so a caller that goes on building has to hold one around the call or
// set paint, outline and detail anew.
void AddNeckwear(MeshBuilder& mesh, Neckwear neckwear, Color color) {
  mesh.Paint(color);
  using enum Neckwear;
  switch (neckwear) {
    case kBare:
      return;
    case kBell:
      AddCollar(mesh);
      return AddBell(mesh);
    case kHeartTag:
      AddCollar(mesh);
      mesh.Paint(kGoldShade, kGold).Extrude(kPendant, HeartPolygon(0.115f), 0.04f, 0.012f);
      return;
    case kStarTag:
      AddCollar(mesh);
      return AddStar(mesh.Paint(kGoldShade, kGold), kPendant, 0.068f);
    case kBowTie: {
      AddCollar(mesh);
      const auto tied = mesh.Place({0, -0.04f, 0.205f}, {-10, 0, 0}, 0.92f);
      return AddBow(mesh, color);
    }
    case kScarf:
      return AddScarf(mesh, color);
    case kBandana:
      return AddBandana(mesh);
    case kPearls:
      // Sixteen pearls at a distance of 0.18 are 0.07 apart, twice their radius of 0.035, so they
      // just touch. Count, distance and radius have to change together.
      return Ring(mesh, 16, {0, 360, 0}, [&](int) { AddBead(mesh, {0, -0.022f, 0.18f}, Vec3(0.035f)); });
    case kRuff:
      return Ring(mesh, 10, {0, 360, 0}, [&](int) {
        AddBead(mesh, {0, -0.025f, 0.165f}, {0.066f, 0.058f, 0.06f});
      });
  }
}

void AddHeadwear(MeshBuilder& mesh, Headwear headwear, Color color) {
  // Comes before the paint, so that the item's colours are undone together with its position.
  const auto worn = PutOn(mesh, headwear);
  mesh.Paint(color, glm::mix(color, kSnow, 0.15f));
  using enum Headwear;
  switch (headwear) {
    case kNothing:
      return;
    case kBow:
      return AddBow(mesh, color);
    case kFlower:
      return AddBlossom(mesh, color);
    case kGarland:
      return AddGarland(mesh, color);
    case kSprout:
      return AddSprout(mesh);
    case kTangerine:
      // The fruit is drawn while the argument is evaluated, so it gets the item's colour before
      // the helper switches to green. Its top is at 0.16, just above the stalk's point.
      return AddStalkAndLeaf(mesh.Ellipsoid({0, 0.08f, 0}, {0.1f, 0.08f, 0.1f}), {0, 0.155f, 0});
    case kCherries:
      return AddCherries(mesh);
    case kStrawberry:
      AddSpottedDome(mesh, {0.145f, 0.15f}, kGold, {0.06f, 0.1f});
      return AddStalkAndLeaf(mesh, {0, 0.15f, 0});
    case kToadstool:
      return AddSpottedDome(mesh, {0.21f, 0.15f}, kSnow, {0.16f, 0.18f});
    case kStarPin:
      return AddStar(mesh, {}, 0.085f);
    case kGlasses:
      return AddGlasses(mesh);
    case kHeadphones:
      return AddHeadphones(mesh);
    case kAntennae:
      return AddAntennae(mesh);
    case kHalo: {
      const auto tipped = mesh.Place({0, 0.15f, 0}, {14, 0, 0});
      return AddHoop(mesh, {}, 0.125f, 0.02f);
    }
    case kHorn:
      return AddHorn(mesh, color);
    case kCrown:
      return AddCrown(mesh);
    case kPartyHat:
      return AddPartyHat(mesh);
    case kTopHat:
      return AddBrimmedHat(mesh, 0.165f, {{0.1f, 0.02f}, {0.115f, 0.2f}, {0, 0.205f}}, Rgb(0xee3d5c));
    case kWizardHat:
      return AddWizardHat(mesh);
    case kStrawHat:
      // The straw keeps a colour of its own, and the cat's colour goes to the band.
      return AddBrimmedHat(mesh.Paint(Rgb(0xffdb8a)), 0.235f,
                           {{0.122f, 0.02f}, {0.115f, 0.09f}, {0.075f, 0.135f}, {0, 0.148f}}, color);
    case kChefHat:
      return AddChefHat(mesh);
    case kSailorCap:
      return AddSailorCap(mesh);
    case kBeret:
      mesh.Ellipsoid({0, 0.03f, 0}, {0.19f, 0.068f, 0.18f}).Capsule({0, 0.09f, 0}, {0, 0.125f, 0}, 0.014f);
      return;
    case kBobbleHat:
      return AddBobbleHat(mesh);
  }
}

}  // namespace orbly
