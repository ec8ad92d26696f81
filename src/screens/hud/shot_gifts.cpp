/*
 * Animates shots that are added or taken, and updates the shot counter as an animation ends.
 * `EditPopNumber` takes its change from the label's text, which must hold a number before
 * `OnStart`, and leaves the count itself alone. The chick's gift is different: `NumberChick`
 * raises `Commondata.current_bull_number` itself.
 */
#include "screens/hud/shot_gifts.h"

#include <string>

#include "model/commondata.h"
#include "platform/base/random.h"
#include "platform/render/label.h"
#include "platform/tween/tween.h"
#include "play/bubble_manager.h"
#include "play/shooter_queue.h"
#include "services/audio_manager.h"

namespace orbly {
namespace {

constexpr int kAddedShots = 3;

}  // namespace

void EditPopNumber::OnStart() {
  constexpr float kSwellSeconds = 0.6f;
  const int change = std::stoi(object().Get<Label>()->text);
  const float time = change == kAddedShots ? 1.f : 0.8f;
  PathTween& myTween = *object().Get<PathTween>();
  myTween.duration = time;
  myTween.Play();
  ScaleTo(object(), Vec3(2), kSwellSeconds).SetEase(Ease::kInOutSine).OnComplete([this, change, time] {
    // After 0.6 seconds of swelling, 0.4 remain for an addition of 3 and 0.2 for other changes, so
    // the scaling ends with the path.
    ScaleTo(object(), Vec3(0.3f), time - kSwellSeconds).SetEase(Ease::kInOutSine).OnComplete([this, change] {
      complete(change);
    });
  });
}

void EditPopNumber::complete(int change) {
  BubbleManager& level = *BubbleManager::Find();
  // A total of 3 after an addition of 3 is taken to mean that no shots were left, so the queue
  // needs refilling.
  if (change == kAddedShots && Commondata.current_bull_number == kAddedShots) level.queue().Refill();
  level.hud().ShowShotCount();
  object().Destroy();
}

void PetChickControl::GiveBubble() {
  Random& random = Random::Get();
  if (random.Between(0, 2) != 2) return;
  AudioManager::Instance()->PlaySound(random.Between(0, 1) == 1 ? clip1 : clip2);
  anima->SetInteger("ani_tag", 1);
  After(0.5f, [this] { anima->SetInteger("ani_tag", 0); });
  Instantiate(numberChick, {.parent = flights});
}

void PetChickControl::playPartical() {
  Instantiate(prefabPar, {.parent = flights, .position = object().Position()})->DestroyAfter(1);
  // The hop starts after 1.2 seconds, when the burst, which lasts 1, is gone.
  FollowPath(object(), path, 0.8f, {.resolution = 8, .local = true}).SetDelay(1.2f);
}

void NumberChick::setNumber() {
  // Scheduled ahead of the checks, so the object also goes when the shot is refused.
  object().DestroyAfter(0.1f);
  BubbleManager& level = *BubbleManager::Find();
  if (level.iswinorlose() || (Commondata.game_is_pause && level.queue().IsSpent())) return;
  // Tests the old count: only the step from 0 to 1 refills the queue.
  if (Commondata.current_bull_number++ == 0) level.queue().Refill();
  level.hud().ShowShotCount();
}

}  // namespace orbly
