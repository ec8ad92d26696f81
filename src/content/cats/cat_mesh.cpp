/*
 * Models a cat as one skinned mesh, part by part, from formulas instead of loaded geometry. Most
 * parts are grids: a callback turns a column and a row into a position and, where the coat shows,
 * a place on the coat picture, and the mesh builder collects the result. Bone, material, outline
 * and detail are settings on that shared builder, so the order of the calls matters. Lengths and
 * joints here have to agree with those that cat_rig.cpp uses to place the bones.
 */
#include "content/cats/cat_mesh.h"

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

using Point = MeshBuilder::Point;

constexpr std::uint32_t kInnerEarPink = 0xff9db4, kPadPink = 0xff94ad, kShadowInk = 0x3a2440;

/// A part's rectangle on a coat picture; assets/art/cats/coats.svg shows the layout.
struct CoatArea {
  // Both are in pixels of the 384 by 256 coat picture.
  Vec2 corner, size;

  // Maps a share of 0 to 1 on each axis into the area less its margin. The middle of the head area
  // gives (4 + 0.5 * 184) / 384 = 0.25 across and 96 / 256 = 0.375 down.
  Vec2 Uv(Vec2 share) const {
    constexpr Vec2 kCoatSize(384, 256);
    constexpr float kMargin = 4;  // Keeps neighbouring areas from bleeding in.
    return (corner + kMargin + share * (size - 2 * kMargin)) / kCoatSize;
  }
};
// Head and torso fill the upper 192 rows side by side. The strip of 64 rows below them holds the
// ears up to x = 64, the legs up to 256 and the tail up to 384.
constexpr CoatArea kHeadArea{{0, 0}, {192, 192}}, kTorsoArea{{192, 0}, {192, 192}};
constexpr CoatArea kTailArea{{256, 192}, {128, 64}};
// Ear 0 takes the right-hand slot at x = 32 and ear 1 the one at x = 0.
CoatArea EarArea(int ear) {
  return {{32 * (1 - ear), 192}, {32, 64}};
}
CoatArea LegArea(int leg) {
  return {{64 + 48 * leg, 192}, {48, 64}};
}

/// The part of the head that a face picture covers, seen from the front.
constexpr Vec2 kFaceSize(0.64f, 0.48f);
// The globe from which HeadPoint starts its search. It only has to lie near the real head, since
// the search pulls each point onto the surface.
constexpr Vec3 kHeadRadii(0.335f, 0.26f, 0.27f);

float Share(int step, int steps) {
  return static_cast<float>(step) / static_cast<float>(steps);
}
Vec2 Around(float turns) {
  return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)};
}

// The clamp leaves points beyond either joint wholly on the nearer bone.
BoneWeights Between(int first, int second, float share) {
  return {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), std::clamp(share, 0.f, 1.f)};
}

/// The value `share` of the way along a smooth curve through `keys`.
Vec2 Along(const std::vector<Vec2>& curve, float share) {
  // Runs straight between neighbouring points and counts points, not length, so a share covers
  // more ground where they lie far apart. With five points a share of 0.6 gives 2.4, which is 40%
  // of the way from point 2 to point 3.
  const float at = share * static_cast<float>(curve.size() - 1);
  // A share of 1 would start at the last point and read past the end; the cap makes it the full
  // end of the last segment. The curve needs at least two points.
  const auto index = std::min(static_cast<std::size_t>(at), curve.size() - 2);
  return glm::mix(curve[index], curve[index + 1], at - static_cast<float>(index));
}

// An estimate: zero on the surface, negative inside, and outside never more than the true
// distance, because the smallest radius scales it.
float DistanceToEllipsoid(Vec3 point, Vec3 centre, Vec3 radii) {
  return (glm::length((point - centre) / radii) - 1) * std::min({radii.x, radii.y, radii.z});
}

/// The union of two solids, with the crease between them filled over `width`.
float Melt(float a, float b, float width) {
  // Is 1 where both distances are equal and 0 once they differ by `width`. The fill is deepest at
  // the crease, a quarter of `width`: 0.0125 for a width of 0.05.
  const float overlap = std::max(width - std::abs(a - b), 0.f) / width;
  return std::min(a, b) - overlap * overlap * width / 4;
}

// Holds the look, the level of detail and the builder that every Add method writes to. It keeps
// only a reference to the look, which must outlive it; CatMesh uses it up within one expression.
class CatModeller {
 public:
  CatModeller(const CatLook& look, int detail)
      : look_(look), detail_(detail), girth_(look.build == CatBuild::kSlim ? 1 : 1.12f) {}

  // AddFace and AddWhiskers name no bone and rely on the head bone that AddHead has set, so they
  // must come after it.
  Mesh Model() {
    mesh_.Detail(detail_);
    AddHead();
    AddFace();
    AddWhiskers();
    for (int ear = 0; ear < 2; ++ear) AddEar(ear);
    AddTorso();
    for (int leg = 0; leg < kLegCount; ++leg) AddLeg(leg);
    AddTail();
    AddClothes();
    // The shadow has a bone of its own, which BonesFor places apart from the body, so that a
    // tumbling cat does not tip its shadow over.
    mesh_.Material(kShadowMaterial).Outline(0).Bone(kShadowBone).Detail(detail_ + 4);
    mesh_.Paint(Rgb(kShadowInk, 0.04f), Rgb(kShadowInk, 0.55f)).Disc({0, 0.004f, 0}, {0.38f, 0.27f});
    return mesh_.Build();
  }

 private:
  bool distant() const { return detail_ <= kFarCatDetail; }
  /// The divisions of a part that has `most` in close-up and can do with `fewest`.
  int Divisions(int fewest, int most) const {
    // Multiplies before it divides, as whole numbers would otherwise lose the fraction. For 8 and
    // 16, detail 24 gives 16, detail 12 gives 8 + 8 * 4 / 16 = 10, and detail 8 gives 8.
    return fewest + (most - fewest) * (detail_ - kFarCatDetail) / (kNearCatDetail - kFarCatDetail);
  }
  int head_columns() const { return 2 * detail_; }
  int head_rows() const { return detail_; }

  /// A skull, cheeks and a muzzle melted into one.
  float DistanceToHead(Vec3 point) const {
    const float skull = DistanceToEllipsoid(point, {0, 0.012f, 0}, {0.305f, 0.243f, 0.258f});
    // Only the round build has wider cheeks in the skull itself; the fluffy one gets its width
    // from AddCheekTuft.
    const float jowl = look_.build == CatBuild::kRound ? 0.345f : 0.322f;
    const float cheeks = DistanceToEllipsoid(point, {0, -0.065f, 0.012f}, {jowl, 0.175f, 0.235f});
    const float muzzle = DistanceToEllipsoid(point, {0, -0.09f, 0.17f}, {0.11f, 0.08f, 0.09f});
    return Melt(Melt(skull, cheeks, 0.05f), muzzle, 0.06f);
  }

  /// The head is a globe with its pole at the nose; its area of the coat is that globe opened from behind.
  Point HeadPoint(Vec2 around, float from_nose) const {
    // 0 is the nose, looking along +z, and 1 the back of the head.
    const float angle = from_nose * kPi;
    Vec3 point = Vec3(around * std::sin(angle), std::cos(angle)) * kHeadRadii;
    // Each step slides the point along its ray from the origin by its distance to the head, so its
    // direction hardly matters to the grid and the rows keep their order. The origin has to stay
    // inside the head for this to work.
    for (int step = 0; step < 4; ++step) point -= glm::normalize(point) * DistanceToHead(point);
    return {point, kHeadArea.Uv(0.5f - around * std::sin(angle / 2) / 2.f)};
  }

  // AddHead and AddFace share this grid, so their vertices match at every level of detail.
  Point HeadGridPoint(int column, int row) const {
    return HeadPoint(Around(Share(column, head_columns())), Share(row, head_rows()));
  }

  void AddHead() {
    mesh_.Bone(kHeadBone).Surface(head_columns(), head_rows(),
                                  [&](int c, int r) { return HeadGridPoint(c, r); });
    if (look_.build != CatBuild::kFluffy) return;
    for (const float side : {-1.f, 1.f}) {
      AddCheekTuft(side, -0.035f, 0.085f);
      AddCheekTuft(side, -0.095f, 0.075f);
    }
  }

  void AddCheekTuft(float side, float turns, float length) {
    // Roots the tuft at the side of the head, just in front of the widest ring and a little below
    // the middle, since `turns` is negative.
    const Point root = HeadPoint(Around(turns) * Vec2(side, 1), 0.47f);
    // The tuft is modelled upwards and then laid over to its side. With `turns` at -0.035 the
    // angle is -97 on one side and 97 on the other, so it points outwards and slightly down.
    const auto placed = mesh_.Place(root.position, {0, 0, side * (turns * 200 - 90)});
    const std::vector<Vec2> profile = {
        {0.1f, -0.05f}, {0.058f, 0.2f * length}, {0.018f, 0.88f * length}, {0, length}};
    const int columns = detail_ / 2 + 2;
    // Three rows for the four rings of the profile. Every point takes the root's place on the
    // coat, so the tuft has the colour of the fur it grows from.
    mesh_.Surface(columns, 3, [&](int column, int row) {
      const Vec2 around = Around(Share(column, columns)) * profile[row].x;
      return Point{{around.x, profile[row].y, around.y}, root.uv};
    });
  }

  /// A second skin just above the front of the head.
  void AddFace() {
    const auto style = mesh_.Place({0, 0, 0.004f});
    // Covers the first two fifths of the head's rows from the nose: 9 of 24 in close-up, 3 of 8
    // from afar.
    mesh_.Material(kFaceMaterial)
        .Outline(0)
        .Surface(head_columns(), head_rows() * 2 / 5, [&](int column, int row) {
          // Takes the head's own column and row, not a share of the face. With the same facets as
          // the head, the small shift forward is enough to keep the fur from poking through.
          const Vec3 position = HeadGridPoint(column, row).position;
          return Point{position, 0.5f - Vec2(position) / kFaceSize};
        });
  }

  void AddWhiskers() {
    for (const float side : {-1.f, 1.f}) {
      const auto mirrored = mesh_.Place({}, {}, Vec3(side, 1, 1));
      mesh_.Material(kTrinketMaterial).Outline(0).Detail(4);
      mesh_.Cone({0.265f, -0.055f, 0.165f}, {0.41f, -0.025f, 0.17f}, 0.007f, distant() ? 0 : 0.004f);
      mesh_.Cone({0.26f, -0.095f, 0.165f}, {0.4f, -0.125f, 0.17f}, 0.007f, distant() ? 0 : 0.004f);
    }
  }

  /// Half-width and height, from the root to the tip.
  std::vector<Vec2> EarOutline() const {
    // A folded ear starts from the pointed outline, and EarPoint bends it. The outlines begin
    // below zero so that the ear's root is sunk in the head.
    switch (look_.ears) {
      case CatEars::kTall:
        return {{0.125f, -0.05f}, {0.118f, 0.07f}, {0.08f, 0.19f}, {0.028f, 0.285f}, {0, 0.3f}};
      case CatEars::kRound:
        return {{0.125f, -0.05f}, {0.116f, 0.05f}, {0.088f, 0.125f}, {0.045f, 0.175f}, {0, 0.188f}};
      case CatEars::kFolded:
      case CatEars::kPointed:
        break;
    }
    return {{0.13f, -0.05f}, {0.118f, 0.055f}, {0.078f, 0.15f}, {0.03f, 0.218f}, {0, 0.232f}};
  }

  /// A cone, flat in front; a folded ear's upper half curls forward.
  Vec3 EarPoint(Vec2 outline, Vec2 around) const {
    Vec3 point(around.x * outline.x, outline.y, around.y * outline.x * (around.y > 0 ? 0.36f : 0.75f));
    constexpr float kFoldHeight = 0.045f, kFoldRadius = 0.07f;
    if (look_.ears != CatEars::kFolded || point.y < kFoldHeight) return point;
    // Rolls the part above the fold around an axis 0.07 in front of it. At the fold the angle is 0
    // and the point stays put, so there is no step. The tip of a folded ear, at height 0.232,
    // turns by 2.4 radians and ends up at height 0.09, 0.12 forward.
    const float angle = (point.y - kFoldHeight) / kFoldRadius * 0.9f, reach = kFoldRadius - point.z;
    return {point.x, kFoldHeight + reach * std::sin(angle), kFoldRadius - reach * std::cos(angle)};
  }

  void AddEar(int ear) {
    const auto style = mesh_.Place();
    const std::vector<Vec2> outline = SmoothProfile(EarOutline(), 3);
    const int columns = Divisions(8, 16), rows = Divisions(4, 12);
    mesh_.Bone(kFirstEarBone + ear).Surface(columns, rows, [&](int column, int row) {
      const Vec2 around = Around(Share(column, columns));
      const float up = Share(row, rows);
      // Front and back points with the same x share a place on the coat.
      return Point{EarPoint(Along(outline, up), around), EarArea(ear).Uv({0.5f - around.x / 2, 1 - up})};
    });
    // The curl covers the front of a folded ear, where the pink would lie.
    if (look_.ears == CatEars::kFolded) return;
    // The pink inside is the same outline, smaller, laid on the front.
    mesh_.Material(kTrinketMaterial).Outline(0).Paint(Rgb(0xf57f9f), Rgb(kInnerEarPink));
    mesh_.Surface(2, rows, [&](int column, int row) {
      const Vec2 inner = Along(outline, Share(row, rows)) * Vec2(0.58f, 0.76f);
      // Follows the front of the ear by the 0.36 that EarPoint uses, so the two must change
      // together. The middle column stands 0.008 further out.
      const float depth = Along(outline, Share(row, rows) * 0.58f).x * 0.36f;
      return Point{{inner.x * static_cast<float>(1 - column), inner.y, depth + (column == 1 ? 0.008f : 0)}};
    });
  }

  void AddTorso() {
    // Radius and z, from the chest to the rump.
    const std::vector<Vec2> profile = SmoothProfile({{0, 0.42f},
                                                     {0.085f, 0.395f},
                                                     {0.145f, 0.325f},
                                                     {0.168f, 0.23f},
                                                     {0.186f, 0.12f},
                                                     {0.196f, 0.01f},
                                                     {0.172f, -0.095f},
                                                     {0.1f, -0.165f},
                                                     {0, -0.19f}},
                                                    2);
    const int columns = detail_ + 4, rows = Divisions(8, 16);
    // The hips joint is at z = 0 and the chest joint at kSpineLength, as in BonesFor; between them
    // the skin bends gradually.
    mesh_.Bones([](Vec3 at) { return Between(kHipsBone, kChestBone, at.z / kSpineLength); });
    mesh_.Surface(columns, rows, [&](int column, int row) {
      const Vec2 share(Share(column, columns), Share(row, rows));
      // The quarter turn puts the first and last columns under the belly, so the seam of the coat
      // is hidden and the back lies in the middle of its area.
      const Vec2 ring = Along(profile, share.y), around = Around(share.x - 0.25f) * ring.x;
      return Point{{around.x * girth_, around.y * std::sqrt(girth_), ring.y}, kTorsoArea.Uv(share)};
    });
  }

  void AddLeg(int leg) {
    // Radius and y, from the sole up to a shoulder or a haunch that is sunk in the torso.
    const float top = IsHind(leg) ? 0.118f * girth_ : 0.074f, shin = IsHind(leg) ? 0.078f : 0.066f;
    const std::vector<Vec2> profile = SmoothProfile({{0, -0.258f},
                                                     {0.058f, -0.25f},
                                                     {0.08f, -0.205f},
                                                     {shin, -0.14f},
                                                     {top, -0.02f},
                                                     {top * 0.75f, top * 0.65f},
                                                     {0, top}},
                                                    2);
    const int columns = Divisions(7, 19), rows = Divisions(6, 14);
    // The joint is at height 0. At -0.085 the skin follows leg and paw equally, and from -0.17
    // down the paw alone, which keeps the foot stiff.
    mesh_.Bones([leg](Vec3 at) { return Between(kFirstLegBone + leg, kFirstPawBone + leg, -at.y / 0.17f); });
    mesh_.Surface(columns, rows, [&](int column, int row) {
      const Vec2 share(Share(column, columns), Share(row, rows));
      // Here the quarter turn puts the seam at the back of the leg.
      const Vec2 ring = Along(profile, share.y), around = Around(share.x - 0.25f) * ring.x;
      const float toes = 0.02f * glm::smoothstep(-0.13f, -0.21f, ring.y);
      return Point{{around.x, ring.y, around.y + toes}, LegArea(leg).Uv({share.x, 1 - share.y})};
    });
    // Pads set no bones of their own and keep the weights just given for this leg.
    if (!distant()) AddPads();
  }

  void AddPads() {
    const auto sole = mesh_.Place({0, -0.254f, 0.012f});
    mesh_.Material(kTrinketMaterial).Outline(0).Detail(Divisions(5, 10)).Paint(Rgb(kPadPink));
    // The detail set at the end of this line is for the toes, after the large pad is done.
    mesh_.Ellipsoid({0, 0, -0.014f}, {0.032f, 0.009f, 0.025f}).Detail(Divisions(4, 8));
    for (const Vec3 toe : {Vec3(-0.034f, 0.002f, 0.022f), Vec3(0, 0, 0.036f), Vec3(0.034f, 0.002f, 0.022f)}) {
      mesh_.Ellipsoid(toe, {0.014f, 0.008f, 0.015f});
    }
  }

  /// Radius and height, from the root to the tip.
  std::vector<Vec2> TailProfile() const {
    switch (look_.tail) {
      case CatTail::kPlume:
        return {{0.04f, 0},      {0.052f, 0.1f},  {0.075f, 0.2f},  {0.096f, 0.3f}, {0.102f, 0.39f},
                {0.088f, 0.47f}, {0.055f, 0.54f}, {0.022f, 0.58f}, {0, 0.59f}};
      case CatTail::kBob:
        return {{0.03f, 0}, {0.065f, 0.04f}, {0.088f, 0.1f}, {0.065f, 0.16f}, {0, 0.185f}};
      case CatTail::kSleek:
        break;
    }
    return {{0.046f, 0},     {0.045f, 0.09f}, {0.046f, 0.18f},  {0.048f, 0.27f}, {0.05f, 0.36f},
            {0.053f, 0.44f}, {0.053f, 0.5f},  {0.036f, 0.538f}, {0, 0.552f}};
  }

  void AddTail() {
    // The rings are used directly, so the number of rows follows from the smoothing and not from a
    // separate division count.
    const std::vector<Vec2> profile = SmoothProfile(TailProfile(), Divisions(1, 3));
    const int columns = Divisions(6, 14), rows = static_cast<int>(profile.size()) - 1;
    mesh_.Bones([](Vec3 at) {
      // Tail bones are evenly spaced over kTailLength, as PlaceTail sets them.
      const float along = at.y / kTailLength * (kTailBoneCount - 1);
      // Stops one short of the last bone, because each point is shared with the next one up.
      const int bone = std::clamp(static_cast<int>(along), 0, kTailBoneCount - 2);
      return Between(kFirstTailBone + bone, kFirstTailBone + bone + 1, along - static_cast<float>(bone));
    });
    mesh_.Surface(columns, rows, [&](int column, int row) {
      const Vec2 ring = profile[row], around = Around(Share(column, columns)) * ring.x;
      return Point{{around.x, ring.y, around.y},
                   kTailArea.Uv({ring.y / profile.back().y, Share(column, columns)})};
    });
  }

  void AddClothes() {
    mesh_.Material(kTrinketMaterial).Outline(0.7f).Detail(Divisions(7, 19));
    {
      // Widened just as the torso is, so that a collar fits a stouter neck. The block ends this
      // placement before the headwear is added.
      const auto fitted = mesh_.Place({0, 0.006f, 0}, {-3, 0, 0}, Vec3(girth_, 1, std::sqrt(girth_)));
      AddNeckwear(mesh_.Bone(kNeckBone), look_.neckwear, Rgb(look_.neckwear_color));
    }
    const auto style = mesh_.Place();
    AddHeadwear(mesh_.Bone(kHeadBone), look_.headwear, Rgb(look_.headwear_color));
  }

  const CatLook& look_;
  int detail_;
  float girth_;
  MeshBuilder mesh_;
};

}  // namespace

Mesh CatMesh(const CatLook& look, int detail) {
  return CatModeller(look, detail).Model();
}

}  // namespace orbly
