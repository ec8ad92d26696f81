// The four monsters: one rig of a body, a face and two limbs, and one set of moods.

#include "content/pieces/piece_kit.h"
#include "content/pieces/pieces.h"
#include "pieces/monster_animators.h"
#include "pieces/physics_layers.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/resources.h"

#include <fmt/format.h>

namespace orbly {
namespace {

constexpr Ease kSoft = Ease::kInOutSine;

struct Breed {
  const char* art;
  float radius;
  Vec2 centre;  ///< From the object's origin.
  Vec2 shoulder;
  float face_scale;
};

const Breed kSmall{"small", 19, {0, 0}, {16, -4}, 1};
// These two are wider than a cell: they stand higher, on top of the bubbles below them.
const Breed kTiger{"tiger", 25, {0, 6}, {21, -9}, 1.2f};
const Breed kDragon{"dragon", 25, {0, 6}, {20, 2}, 1.2f};
// The factory puts the core monster off its cell by as much.
const Breed kCore{"core", 25, {-10, -15}, {22, -6}, 1.25f};

/// One round of a mood's motion.
struct Act {
  MonsterMood mood;
  const char* face;
  float length;
  Curve<float> height;  ///< The body keeps its volume: it widens as it flattens.
  Curve<float> tilt;
  Curve<float> hop;
  Curve<float> limbs;  ///< Degrees raised.
};

/// From `rest` to `peak` and back in `length`.
Curve<float> Swing(float rest, float peak, float length) {
  return {{0, rest}, {length / 2, peak, kSoft}, {length, rest, kSoft}};
}

/// To `reach`, to its opposite and back to 0 in `length`.
Curve<float> Rock(float reach, float length) {
  return {{0, 0.f},
          {length / 4, reach, Ease::kOutSine},
          {length * 3 / 4, -reach, kSoft},
          {length, 0.f, Ease::kInSine}};
}

std::vector<Act> Acts() {
  using enum MonsterMood;
  const Curve<float> still{{0, 0.f}};
  return {
      {kIdle, "idle", 1.6f, Swing(1, 0.95f, 1.6f), still, still, Swing(-8, 10, 1.6f)},
      {kYawn, "sleepy", 1, Swing(1, 1.14f, 1), Swing(0, 6, 1), Swing(0, 3, 1), Swing(-8, 60, 1)},
      {kTongue, "taunt", 0.5f, Swing(1, 0.94f, 0.5f), Rock(11, 0.5f), still, Swing(20, 55, 0.5f)},
      {kTaunt,
       "taunt",
       1,
       Swing(1, 1.08f, 1),
       {{0.1f, 0.f}, {0.9f, -360.f, kSoft}},
       Swing(0, 12, 1),
       Swing(0, 45, 1)},
      {kScared, "scared", 0.16f, {{0, 0.9f}}, Rock(4, 0.16f), still, Swing(55, 70, 0.16f)},
      {kHappy, "happy", 0.33f, Swing(0.92f, 1.08f, 0.33f), still, Swing(0, 7, 0.33f), Swing(-10, 50, 0.33f)},
      {kDead, "dead", 0.9f, {{0, 0.88f}}, Rock(14, 0.9f), still, {{0, -35.f}}},
  };
}

/// The right limb for `side` 1, its mirror image for -1.
SceneObject& AddLimb(SceneObject& rig, const Breed& breed, float side) {
  SceneObject& shoulder = rig.AddChild("shoulder", {side * breed.shoulder.x, breed.shoulder.y, 0});
  shoulder.SetLocalScale({side, 1, 1});
  return AddPicture(shoulder, "limb", fmt::format("monster_{}_limb", breed.art), kMonsterOrder);
}

/// Builds the monster's child `kMonsterActor`.
SceneObject& BuildMonster(SceneObject& monster, const Breed& breed) {
  MakePiece(monster);
  SceneObject& actor = monster.AddChild(kMonsterActor, Vec3(breed.centre, 0));
  actor.layer = kMonsterLayer;
  // Without friction it slides off any slope.
  actor.Add<CircleCollider2D>(breed.radius).friction = 0;

  SceneObject& rig = actor.AddChild("rig");
  SceneObject& left = AddLimb(rig, breed, -1);
  SceneObject& right = AddLimb(rig, breed, 1);
  AddPicture(rig, "body", fmt::format("monster_{}", breed.art), kMonsterOrder);
  SceneObject& face = AddPicture(rig, "face", "face_idle", kMonsterOrder);
  face.SetLocalScale(breed.face_scale);

  auto& animator = actor.Add<Animator>();
  for (const Act& act : Acts()) {
    const int tag = static_cast<int>(act.mood);
    const std::string state = fmt::format("mood {}", tag);
    const Sprite look = BoardSprite(fmt::format("face_{}", act.face));
    animator.AddState(state, act.length)
        .Looping()
        .Turn(rig, act.tilt)
        .Turn(left, act.limbs)
        .Turn(right, act.limbs)
        .Track(face, [look](SceneObject& posed, float) { posed.Get<SpriteRenderer>()->sprite = look; })
        .Track(rig, [act](SceneObject& posed, float time) {
          const float height = act.height.At(time);
          posed.SetLocalScale({1 / height, height, 1});
          posed.SetLocalPosition({0, act.hop.At(time), 0});
        });
    animator.AddTransition({.from = {}, .to = state, .when = {{kMoodParameter, tag}}});
  }
  return actor;
}

void DropMonster(SceneObject& monster, const Breed& breed, const MonsterVoice& voice) {
  BuildMonster(monster, breed).Add<MonsterAnimMashineController>().voice = voice;
  auto& body = monster.Add<RigidBody2D>();
  body.kinematic = true;
  body.freeze_rotation = true;
}

MonsterVoice CommonVoice() {
  return {{}, AudioClip("provoke"), AudioClip("laugh"), AudioClip("dead")};
}

}  // namespace

void RegisterMonsters(Resources& resources) {
  resources.AddTemplate("Monsters/Ball53", [](SceneObject& monster) {
    BuildMonster(monster, kCore).Add<BigMonsterAnimMashineController>().voice = CommonVoice();
  });
  resources.AddTemplate("Monsters/Ball54",
                        [](SceneObject& monster) { DropMonster(monster, kSmall, CommonVoice()); });
  resources.AddTemplate("Monsters/Ball59", [](SceneObject& monster) {
    DropMonster(monster, kTiger, {{}, AudioClip("TigerTongue"), {}, AudioClip("TigerDead")});
  });
  resources.AddTemplate("Monsters/Ball60", [](SceneObject& monster) {
    DropMonster(
        monster, kDragon,
        {AudioClip("LongImpatient"), AudioClip("LongTongue"), AudioClip("LongProud"), AudioClip("LongDrop")});
  });
}

}  // namespace orbly
