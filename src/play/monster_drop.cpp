#include "play/monster_drop.h"

#include "platform/physics/rigid_body_2d.h"
#include "platform/scene/resources.h"
#include "play/board_scroll.h"
#include "play/bubble_manager.h"

namespace orbly {
namespace {

// Those of the main board, which stand in no cell. A monster on a sub-board hangs in its cell, and falls with
// the board's bubbles.
void LetMonstersGo(const SceneObject& ball_parent) {
  for (SceneObject* child : ball_parent.children()) {
    const Bubble* const bubble = child->Get<Bubble>();
    if (!bubble || !IsDropMonster(bubble->type)) continue;
    auto& body = child->GetOrAdd<RigidBody2D>();
    body.kinematic = false;
    body.mass = 1;
    body.gravity_scale = 60;
  }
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
