/*
 * Registers templates for a round board in a cage of colliders, a wheel, a box between two walls
 * and a chain of hinged links. AddSlipperyBox makes the frictionless colliders for cage, walls and
 * box, and AddSubBoard the parts that wheel and box share. Registration also sets the collision
 * rules, without which the cage and the walls would not be limited to their own layers.
 */
#include "content/boards/board_templates.h"

#include "boards/board_turning.h"
#include "boards/create_mesh.h"
#include "boards/move_rotate_control.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"

#include <string>

namespace orbly {
namespace {

/// The hanging box's side colliders and the walls that they slide along.
constexpr int kBoxWallLayer = 20;
constexpr int kLayerCount = 32;

constexpr int kBehindChains = -3;
constexpr int kOverBubbles = 0;

BoxCollider2D& AddSlipperyBox(SceneObject& parent, const char* name, int layer, Vec2 position, Vec2 size) {
  SceneObject& object = parent.AddChild(name, Vec3(position, 0));
  object.layer = layer;
  BoxCollider2D& box = object.Add<BoxCollider2D>(size);
  box.friction = 0;
  return box;
}

/// A cage around the core's collider, in which the whole board bobs on a springy floor.
void BuildEnergyField(SceneObject& field) {
  constexpr float kBobDepth = 12;
  constexpr float kWall = 100;
  // The distance from the field's centre to the centre of a wall. Less half a wall, 50, it leaves
  // the inner face at G::radius + 1, so a core of that radius has one unit to spare. The floor
  // lies a further 12 down, which is the room for the bob.
  constexpr float kToWall = G::radius + 1 + kWall / 2;
  constexpr int kLayer = G::MoveRotateLayer;
  AddSlipperyBox(field, "floor", kLayer, {0, -kToWall - kBobDepth}, Vec2(kWall)).bounciness = 1;
  AddSlipperyBox(field, "ceiling", kLayer, {0, kToWall}, Vec2(kWall));
  AddSlipperyBox(field, "left", kLayer, {-kToWall, 0}, Vec2(kWall));
  AddSlipperyBox(field, "right", kLayer, {kToWall, 0}, Vec2(kWall));

  // Centred at -6, halfway along the 12 units of the bob.
  SceneObject& glow =
      AddSprite(field, "glow", Sprite("frames/energy_field"), {0, -kBobDepth / 2}, kBehindChains).object();
  Animate(glow, 40, [&glow](float share) { glow.SetLocalRotation(AboutZ(360 * share)); })
      .SetEase(Ease::kLinear)
      .SetLoops(Tween::kForever);
  // The colliders and the glow take no part until other code activates the field.
  field.SetActive(false);
}

void BuildRoundBoard(SceneObject& stand) {
  BuildEnergyField(stand.AddChild("energyField"));
  SceneObject& meshes = stand.AddChild("-Meshes");
  meshes.Add<RoundedLevel>();
  meshes.AddChild("-Ball");
}

// `Kind` needs a `BallOfContain` field. The board is returned so that the caller can fill in the
// fields that just its own kind has.
template <class Kind>
Kind& AddSubBoard(SceneObject& object) {
  object.Add<MoveBubbleGrid>();
  Kind& board = object.Add<Kind>();
  board.BallOfContain = object.AddChild("BallOfContain");
  return board;
}

void BuildWheel(SceneObject& object) {
  auto& wheel = AddSubBoard<MoveRotateControl>(object);
  wheel.Round = object.Add<RoundedMoveLevel>();
  wheel.frame = AddSprite(object, "frame", Sprite("frames/wheel"), Vec2(0), kBehindChains).object();
}

void BuildHangingBox(SceneObject& stand) {
  constexpr float kWallFace = CreateMesh::kWallFace;
  const Vec2 wall{200, 2000};
  // Each centre is moved out by half the wall's width, 100, which puts the inner faces exactly at
  // -kWallFace and kWallFace. The walls belong to the stand and not to the box, so they stay put
  // while the box moves.
  AddSlipperyBox(stand, "left wall", kBoxWallLayer, {-kWallFace - wall.x / 2, 0}, wall);
  AddSlipperyBox(stand, "right wall", kBoxWallLayer, {kWallFace + wall.x / 2, 0}, wall);

  SceneObject& object = stand.AddChild("box");
  auto& box = AddSubBoard<CreateMesh>(object);
  box.Box2D1 = AddSlipperyBox(object, "ColliderOne", kBoxWallLayer, Vec2(0), Vec2(1));
  box.Box2D2 = AddSlipperyBox(object, "ColliderTwo", kBoxWallLayer, Vec2(0), Vec2(1));
  box.ring = AddSprite(object, "ring", Sprite("frames/box_clasp"), {0, 34}, kOverBubbles).object();
}

/// The box itself is nearly weightless; the pull of the last link is what gives its swing a lively pace.
void BuildChain(SceneObject& chain) {
  constexpr int kLinks = 8;
  chain.Add<UseLineRenderer>().ropeMaterial = Sprite("frames/chain");
  // A kinematic body is not moved by forces, so the top of the chain holds still under the weight
  // of the links.
  chain.Add<RigidBody2D>().kinematic = true;
  chain.Add<DistanceJoint2D>();
  // The hinge that still waits for a body. Each pass connects it to the new link and then moves on
  // to that link's own hinge, so after the loop the hinge of "chainlast" is left unconnected for
  // whatever is hung from it.
  HingeJoint2D* pin = &chain.Add<HingeJoint2D>();
  for (int i = 0; i < kLinks; ++i) {
    const bool last = i == kLinks - 1;
    SceneObject& link = chain.AddChild(last ? "chainlast" : "chain" + std::to_string(i));
    RigidBody2D& body = link.Add<RigidBody2D>();
    body.mass = 60;
    // With equal masses the last link pulls 400 / 15, about 27 times, as hard as another link, and
    // almost four times as hard as the other seven together (7 * 15 = 105). That keeps the chain
    // taut.
    body.gravity_scale = last ? 400 : 15;
    body.linear_damping = 1;
    body.angular_damping = 2;
    pin->connected_body = body;
    pin = &link.Add<HingeJoint2D>();
  }
}

}  // namespace

void RegisterBoardTemplates(Resources& resources) {
  // Goes through all 32 layers for both of ours, so each meets itself and nothing else; layer 20,
  // for example, meets just layer 20.
  for (const int layer : {G::MoveRotateLayer, kBoxWallLayer}) {
    for (int other = 0; other < kLayerCount; ++other) Physics2D::SetLayersMeet(layer, other, other == layer);
  }
  resources.AddTemplate("MoveRotate/RoundBoard", BuildRoundBoard);
  resources.AddTemplate("MoveRotate/MoveRotateParent", BuildWheel);
  resources.AddTemplate("MoveRotate/CreateParent", BuildHangingBox);
  resources.AddTemplate("PlaySpecial/HingeSet", BuildChain);
}

}  // namespace orbly
