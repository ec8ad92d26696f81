/*
 * Turns what falls onto the pieces below a drop board into score, sounds and effects. Every
 * contact goes through `Touch`, which filters it, handles bounce pads and monsters itself and
 * leaves other bubbles to the subclass. `isColliderRanged` lives on the bubble, so one that any
 * catcher has marked is ignored by the rest. Counting targets is a separate path: the trigger zone
 * uses its own mark, `isRanged`, and does not depend on a catcher having been touched.
 */
#include "pieces/pots.h"

#include "pieces/monster_animators.h"
#include "platform/scene/object_pool.h"
#include "platform/tween/tween.h"

#include <fmt/format.h>

namespace orbly {
namespace {

constexpr float kBouncePadLife = 0.4f;
constexpr float kMonsterRest = 0.2f;
constexpr float kCountDelay = 0.5f;
constexpr float kScoreSeconds = 0.5f;
constexpr float kScoreRise = 80;
constexpr float kEffectSeconds = 1;
constexpr float kFlightDelay = 0.3f;
constexpr float kFlightSeconds = 1;
constexpr float kUprightSeconds = 0.8f;

/// The scale at which a monster's picture reaches the counter.
Vec3 PictureScale(BubbleKind monster) {
  if (monster == BubbleKind::TigerMonster) return Vec3(6);
  if (monster == BubbleKind::DragonMonster) return Vec3(7);
  return {25, 25, 40};
}

// The object returns to the ball pool by itself after `seconds`. The result is null when the pool
// gives nothing, so check it before use.
SceneObject* SpawnFor(Level& level, const char* path, Vec3 position, float seconds) {
  ObjectPool& pool = ObjectPool::Named(kBallPool);
  SceneObject* spawned = pool.Spawn(Template(path), {&level.attempt_root(), position, {}});
  if (spawned) pool.DespawnAfter(*spawned, seconds);
  return spawned;
}

}  // namespace

void Catcher::Touch(const Contact& contact, bool began) {
  Bubble* bubble = contact.other.object().GetInParents<Bubble>();
  // Contacts repeat while a bubble lies here. The mark is what keeps a monster from scoring at
  // each of them.
  if (!bullemanage || !bullemanage->costCoin() || !bubble || bubble->isColliderRanged) return;
  if (IsBounce(bubble->type)) {
    bubble->isColliderRanged = true;
    bubble->object().DestroyAfter(kBouncePadLife);
  } else if (IsDropMonster(bubble->type) || bubble->type == BubbleKind::CoreMonster) {
    bubble->isColliderRanged = true;
    bullemanage->ChangeFraction(static_cast<float>(score));
    PlayCatchSound();
    Run(SendPicture(bubble));
  } else {
    CatchBubble(*bubble, began);
  }
}

void Catcher::PlayCatchSound() const {
  bullemanage->PlaySound(AudioClip("collider_pen"));
}

Routine Catcher::SendPicture(Ref<Bubble> monster) {
  co_await Wait(kMonsterRest);
  // The monster may be destroyed during the rest, so the reference is tested again before its body
  // is read.
  if (!IsAlive(monster)) co_return;
  SceneObject& body = monster->object();
  const Template look(fmt::format("Monsters/Ball{}_move", Code(monster->type)));
  SceneObject* picture = Instantiate(look, {&bullemanage->attempt_root(), body.Position(), body.Rotation()});
  if (picture) onMoveToPoint(*picture, PictureScale(monster->type));
  body.Destroy();
}

void Catcher::onMoveToPoint(SceneObject& picture, Vec3 scaleSet) {
  SpawnFor(*bullemanage, "Effects/monsterPoint", picture.Position(), kEffectSeconds);
  // Turning upright starts at once and takes 0.8 s. Growing and moving both wait 0.3 s and last 1
  // s, so the picture reaches its full scale as it arrives, after 1.3 s.
  RotateTo(picture, kNoRotation, kUprightSeconds).SetEase(Ease::kInOutSine);
  ScaleTo(picture, scaleSet, kFlightSeconds).SetDelay(kFlightDelay).SetEase(Ease::kInOutSine);
  MoveTo(picture, bullemanage->TargetIconPosition(), kFlightSeconds, /*snap=*/true)
      .SetDelay(kFlightDelay)
      .SetEase(Ease::kLinear)
      .OwnedBy(*this)
      .OnComplete([this, &picture] { onEnd(picture); });
}

void Catcher::onEnd(SceneObject& picture) const {
  bullemanage->PlaySound(AudioClip("moveToPoint"));
  picture.Destroy();
}

void Pot::CatchBubble(Bubble& bubble, bool /*began*/) {
  bubble.isColliderRanged = true;
  bullemanage->ChangeFraction(static_cast<float>(score));
  PlayCatchSound();
  SpawnFor(*bullemanage, "Effects/ballFallEffect", bubble.object().Position(), kEffectSeconds);
  if (SceneObject* popup =
          SpawnFor(*bullemanage, "Effects/ScorePopPerfab", object().Position(), kScoreSeconds)) {
    popup->Get<FractionScript>()->setNumber(score);
  }
  bubble.RemoveForDespawn(/*play=*/false);
}

void TrigerPen::CatchBubble(Bubble& /*bubble*/, bool began) {
  // The bubble stays unmarked, so the pot below can still score it. Without the test for `began`,
  // the knock would sound again at every further contact.
  if (began) PlayCatchSound();
}

void monsterCollider::OnTriggerEnter(Collider2D& other) {
  if (!bullemanage || !other.object().Get<MonsterAnimator>()) return;
  Bubble& monster = *other.object().GetInParents<Bubble>();
  // `exchange` yields the old mark, so a monster that enters again is not counted twice.
  if (!std::exchange(monster.isRanged, true)) After(kCountDelay, [this] { setNumber(); });
  if (auto* animator = other.object().Get<MonsterAnimMashineController>()) animator->monsterDead();
}

void FractionScript::setNumber(int num) {
  fraction_num = num;
  changeNUM();
  RemoveSprite();
}

void FractionScript::changeNUM() const {
  if (fraction_num < 0 || fraction_num > 999) return;
  auto rest = static_cast<std::size_t>(fraction_num);
  // Fills from the units upward: 250 places 0, 5 and 2, and 7 shows as 007.
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, rest /= 10) {
    (*digit)->sprite = sprite_array[rest % 10];
  }
}

void FractionScript::RemoveSprite() const {
  // The rise lasts as long as the pot lets the popup live, 0.5 s.
  MoveYTo(object(), object().Position().y + kScoreRise, kScoreSeconds, /*snap=*/true).SetEase(Ease::kLinear);
}

}  // namespace orbly
