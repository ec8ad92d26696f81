/*
 * Runs a monster's moods through one animator parameter, which also serves as the stored state.
 * Each update advances a clock that starts the next idle variant or ends the current action, and
 * reactions go through Show, which resets the clock. Death is final: Show refuses to leave it and
 * the base OnUpdate stops there.
 */
#include "pieces/monster_animators.h"

#include "platform/base/random.h"
#include "platform/scene/time.h"

namespace orbly {
namespace {

constexpr float kActionSeconds = 1;
constexpr float kIdleSeconds = 8;
constexpr int kVariants = 3;

}  // namespace

void MonsterAnimator::OnCreate() {
  manager = Level::Find();
  monster_anim = object().Get<Animator>();
}

void MonsterAnimator::OnUpdate() {
  // A board may turn around it, but it keeps looking at the player.
  object().SetRotation(kNoRotation);
  if (!manager || manager->iswinorlose() || mood() == MonsterMood::kDead) return;
  idle1_time += Time::Delta();
  if (mood() == MonsterMood::kIdle) {
    if (idle1_time > kIdleSeconds) PlayNextVariant();
  } else if (idle1_time > kActionSeconds) {
    monster_anim->SetInteger(kMoodParameter, static_cast<int>(MonsterMood::kIdle));
    // Unless OnCalm resets the clock it runs on, so the second spent on the action is part of the
    // eight idle ones.
    OnCalm();
  }
}

MonsterMood MonsterAnimator::mood() const {
  return static_cast<MonsterMood>(monster_anim->GetInteger(kMoodParameter));
}

void MonsterAnimator::scared() {
  Show(MonsterMood::kScared);
}

void MonsterAnimator::happy() {
  Show(MonsterMood::kHappy, voice.laugh);
}

void MonsterAnimator::Die() {
  Show(MonsterMood::kDead, voice.dead);
}

void MonsterAnimator::PlayNextVariant() {
  // tagNum, 1 to 3, is both the mood's value, kYawn to kTaunt, and one more than the index of its
  // cry; the third is silent.
  const AudioClip cries[kVariants] = {voice.impatient, voice.provoke, {}};
  Show(static_cast<MonsterMood>(tagNum), cries[tagNum - 1]);
  tagNum = tagNum % kVariants + 1;
}

void MonsterAnimator::Show(MonsterMood next, const AudioClip& cry) {
  if (mood() == MonsterMood::kDead) return;
  if (cry && manager && IsHeard()) manager->PlaySound(cry);
  monster_anim->SetInteger(kMoodParameter, static_cast<int>(next));
  idle1_time = 0;
}

void BigMonsterAnimMashineController::OnUpdate() {
  if (manager && manager->Target_quantity() == manager->Target_current_number()) Die();
  MonsterAnimator::OnUpdate();
}

void MonsterAnimMashineController::OnCreate() {
  MonsterAnimator::OnCreate();
  tagNum = Random::Get().Between(1, kVariants);
}

}  // namespace orbly
