#include "play/fall_effect.h"

#include "model/constants.h"
#include "pieces/level.h"
#include "pieces/monster_animators.h"
#include "platform/base/random.h"
#include "platform/tween/tween.h"

namespace orbly {
namespace {

constexpr float kGravityScale = 60;
constexpr int kStrongestKick = 500;

}  // namespace

void FallEffect::SetCollidRange(float radiusTemp) {
  SolidCircle().radius = radiusTemp;
}

void FallEffect::OnStart() {
  // A shake, a scroll or a turn of the board it has left must not drag the bubble along.
  KillTweens(object());
  if (Level* level = Level::Find()) object().SetParent(&level->attempt_root());
  object().layer = G::FallLayer;
  // A monster that falls with the bubbles of its board goes where they go, past anything it might rest on,
  // and is counted on its way into a pot.
  if (SceneObject* actor = object().FindChild(kMonsterActor)) {
    actor->layer = G::FallLayer;
    actor->Get<Collider2D>()->SetEnabled(true);
  }
  Launch();
  SolidCircle();
  object().Get<Bubble>()->ReleaseWhenFallen();
}

void FallEffect::OnUpdate() {
  if (!rigid) Launch();
  if (!circle) SolidCircle();
}

CircleCollider2D& FallEffect::SolidCircle() {
  circle = object().GetOrAdd<CircleCollider2D>();
  circle->is_trigger = false;
  return *circle;
}

void FallEffect::Launch() {
  rigid = object().GetOrAdd<RigidBody2D>();
  rigid->kinematic = false;
  rigid->gravity_scale = kGravityScale;
  rigid->mass = 1;
  rigid->freeze_rotation = true;
  rigid->velocity.x += static_cast<float>(Random::Get().Between(-kStrongestKick, kStrongestKick - 1));
}

}  // namespace orbly
