// The pieces that act on the flying shot. Each collider follows its picture in assets/art/board/pieces.svg.

#include "content/effects/effect_kit.h"
#include "content/pieces/piece_kit.h"
#include "content/pieces/pieces.h"
#include "pieces/energy_track.h"
#include "pieces/laser.h"
#include "pieces/physics_layers.h"
#include "pieces/reflectors.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/resources.h"

#include <fmt/format.h>

namespace orbly {
namespace {

// The code names both the sprite and the template: 48 gives "windmill_48" and "Windmill/ball_48".
// The sign of the speed sets the direction of the turn.
struct Windmill {
  int code;
  int sails;
  float degrees_per_second;
};

constexpr Windmill kWindmills[] = {{48, 4, -60},  {201, 2, 55},   {202, 3, -45},
                                   {203, 3, 110}, {204, 2, -130}, {205, 6, 35}};

/// The factory turns it so that its partner cell lies along -x.
void BouncePad(SceneObject& piece) {
  // Half a cell spacing towards the partner, so the middle of the pad lies between its two cells.
  // The collider and the picture both use this offset and must stay in step.
  const Vec2 middle(-G::radius, 0);
  MakePiece(piece);
  // One shape, so that the whole face has one normal.
  piece
      .Add<PolygonCollider2D>(std::vector<Vec2>{
          {-28, -19}, {28, -19}, {40, -7}, {40, 7}, {28, 19}, {-28, 19}, {-40, 7}, {-40, -7}})
      .offset = middle;
  auto& control = piece.Add<BounceControl>();
  control.child = AddPicture(piece, "child", "bounce_pad", kPieceOrder, middle);
  control.bomb = AudioClip("bounce_pad");
}

// The picture, the colliders and the control share the child "child", so the colliders turn with
// the sails they follow.
void BuildWindmill(SceneObject& piece, const Windmill& mill) {
  const std::string sprite = fmt::format("windmill_{}", mill.code);
  MakePiece(piece);
  SceneObject& sails = AddPicture(piece, "child", sprite, kPieceOrder);
  sails.layer = kReflectorLayer;
  sails.Add<CircleCollider2D>(15);
  for (int sail = 0; sail < mill.sails; ++sail) {
    // Built afresh for each sail, because the corners are turned in place and the list is then
    // moved into the collider. The blade starts at the hub, widens from 12 to 20 and ends at x =
    // 59.
    std::vector<Vec2> outline{{0, -6}, {53, -10}, {59, -4}, {59, 4}, {53, 10}, {0, 6}};
    // Spreads the sails evenly: four of them stand at 0, 90, 180 and 270 degrees.
    const Quat turn = AboutZ(360.f * static_cast<float>(sail) / static_cast<float>(mill.sails));
    for (Vec2& corner : outline) corner = Vec2(turn * Vec3(corner, 0));
    sails.Add<PolygonCollider2D>(std::move(outline));
  }
  auto& control = sails.Add<WindmillControl>();
  control.degrees_per_second = mill.degrees_per_second;
  control.bomb = AudioClip("windmill_hit");
  // Shown instead while the windmill falls.
  AddPicture(piece, "child2", sprite, kPieceOrder).SetActive(false);
}

/// A plank along +x ("muban"), whose child holds the colliders.
void Scheme(SceneObject& piece) {
  constexpr float kLength = 96;
  MakePiece(piece);
  SceneObject& edge = AddPicture(piece.AddChild("setOne"), "muban", "plank", kPieceOrder).AddChild("child");
  edge.layer = kSchemeLayer;
  edge.Add<CircleCollider2D>(19);
  // A box is centred on its offset, so half the length makes it run from x = 0 to 96. The circle
  // rounds off the end at the origin and reaches 7 past the plank's sides (19 against 12).
  edge.Add<BoxCollider2D>(Vec2(kLength, 24)).offset = {kLength / 2, 0};
  edge.Add<ShcemeCollider>().bomb = AudioClip("scheme_hit");
}

void EnergyTrack(SceneObject& piece, bool left) {
  // The left track bends through (r, -h), the origin and (r, h), where r and h are the parts of
  // kUpRightCell. The right one mirrors x. The mouth sits at the lower end, moveUp at the upper
  // one.
  const Vec2 top(left ? kUpRightCell.x : -kUpRightCell.x, kUpRightCell.y);
  MakePiece(piece, "track").flip_x = !left;
  SceneObject& mouth = piece.AddChild("EnergyCon", {top.x, -top.y, 0});
  auto& control = mouth.Add<EnergyMoveControl>();
  // Wide enough to catch the shot one step before it would land on the track's lower cell.
  control.Size = 39;
  control.moveCenter = piece.AddChild("moveCenter");
  control.moveUp = piece.AddChild("moveUp", Vec3(top, 0));
  control.leftTrack = left;
  control.sound = AudioClip("energy_track");

  Emitter suction = Twinkle({kWhite, Rgb(0x35e0ff)}, 56);
  // The two ranges mirror each other about the vertical: 180 - 5 = 175 and 180 + 115 = 295. The
  // negative speed sends the sparks against these directions.
  suction.direction = left ? Spread(-115, 5) : Spread(175, 295);
  suction.speed = -66;
  AddParticles(mouth, {suction}, kMonsterOrder).looping = true;
}

/// The gun that fires along +x, with the beam to its partner four cells away.
void LaserGun(SceneObject& piece) {
  constexpr float kMuzzle = 20;
  // Four cells are 8 radii from centre to centre, less a muzzle at either end.
  constexpr float kBeamLength = 8 * G::radius - 2 * kMuzzle;
  MakePiece(piece, "laser_gun");
  SceneObject& beam = AddPicture(piece, "schemeLight", "laser_beam", kBubbleOrder, {kMuzzle, 0});
  const float unstretched = beam.Get<SpriteRenderer>()->sprite.size().x;
  // The scale stretches the collider along with the picture, so the box below takes the
  // unstretched width. Giving it kBeamLength would stretch it twice. The sprite's width must not
  // be 0.
  beam.SetLocalScale({kBeamLength / unstretched, 1, 1});
  beam.layer = kLaserLayer;
  auto& collider = beam.Add<BoxCollider2D>(Vec2(unstretched, 8));
  collider.offset = {unstretched / 2, 0};
  // A trigger reports what touches the beam without pushing it off course.
  collider.is_trigger = true;
  beam.Add<LaserControl>();
  AddMotion(beam, 0.9f)
      .Looping()
      .Fade(beam, {{0, 1.f}, {0.45f, 0.75f, Ease::kInOutSine}, {0.9f, 1.f, Ease::kInOutSine}});
}

// It has no beam or collider of its own: the gun's beam spans the gap, and the flip turns this end
// to face it.
void LaserPartner(SceneObject& piece) {
  MakePiece(piece, "laser_gun").flip_x = true;
}

}  // namespace

void RegisterDeflectors(Resources& resources) {
  // Both names share one builder, as the factory's turn makes the difference.
  resources.AddTemplate("PlaySpecial/LeftBounceBall", BouncePad);
  resources.AddTemplate("PlaySpecial/RightBounceBall", BouncePad);
  for (const Windmill& mill : kWindmills) {
    // The lambda keeps a reference into kWindmills, which lives as long as the program. Looping
    // over copies would leave it dangling.
    resources.AddTemplate(fmt::format("Windmill/ball_{}", mill.code),
                          [&mill](SceneObject& piece) { BuildWindmill(piece, mill); });
  }
  for (const int code : {47, 206, 207, 208})
    resources.AddTemplate(fmt::format("Scheme/ball_{}", code), Scheme);
  resources.AddTemplate("PlaySpecial/ball_74", [](SceneObject& piece) { EnergyTrack(piece, /*left=*/true); });
  resources.AddTemplate("PlaySpecial/ball_77",
                        [](SceneObject& piece) { EnergyTrack(piece, /*left=*/false); });
  // Codes come in pairs: 91 is a gun and 92 its partner.
  for (const int code : {91, 93, 95}) {
    resources.AddTemplate(fmt::format("Laser/ball_{}", code), LaserGun);
    resources.AddTemplate(fmt::format("Laser/ball_{}", code + 1), LaserPartner);
  }
}

}  // namespace orbly
