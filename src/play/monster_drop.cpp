#include "play/monster_drop.h"

#include "platform/physics/rigid_body_2d.h"
#include "platform/scene/resources.h"
#include "play/board_scroll.h"
#include "play/bubble_manager.h"

namespace orbly {
namespace {

void LetMonstersGo(SceneObject& holder) {
  const Bubble* const bubble = holder.Get<Bubble>();
  if (bubble && IsDropMonster(bubble->type)) {
    auto& body = holder.GetOrAdd<RigidBody2D>();
    body.kinematic = false;
    body.mass = 1;
    body.gravity_scale = 60;
  }
  for (SceneObject* child : holder.children()) LetMonstersGo(*child);
}

}  // namespace

void MonsterDrop::Begin() {
  if (monster_54_) return;
  monster_54_ = Instantiate(Template("Monsters/monster_54"), {.parent = &object()});
  monster_54_->opacity = 0;
  FadeTo(*monster_54_, 1, 0.3f);
  LetMonstersGo(level_.scroll().ball_parent());
}

}  // namespace orbly
