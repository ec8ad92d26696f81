/*
 * Shows the score as a bar and as stars, both measured against `Commondata.max_Fraction`.
 * `starManager` marks a slot as given when its star sets off, so calls made during the flight send
 * no second one; `starmove` reveals the slot's image on landing and destroys itself. The win
 * panel's stars work apart from these and wait for a flag that is polled in `OnUpdate`.
 */
#include "screens/hud/score_display.h"

#include <utility>

#include "model/commondata.h"
#include "platform/base/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/transition.h"
#include "screens/hud/settle_delay.h"
#include "services/audio_manager.h"

namespace orbly {
namespace {

constexpr float kFlightSeconds = 2;
constexpr float kLandedScale = 0.28f;

}  // namespace

void ProgressChange::OnStart() {
  After(kHudSettleDelay, [this] { ChangeProgressBar(); });
}

void ProgressChange::ChangeProgressBar() {
  const float most = Commondata.max_Fraction;
  pao_slider->SetValue(most > 0 ? Commondata.current_Fraction / most : 0);
}

void starManager::GiveStar() {
  const float most = Commondata.max_Fraction;
  const std::array thresholds{most / 3, (most + most) / 3, most};
  // With a maximum of 900 and a score of 650, the middle star (600) goes first and the left one
  // (300) at the next call.
  for (std::size_t i = slots.size(); i-- > 0;) {
    Slot& slot = slots[i];
    if (slot.given || Commondata.current_Fraction < thresholds[i]) continue;
    slot.given = true;
    Instantiate(slot.flying_star, {.parent = flights})->Get<starmove>()->InitMove(*slot.image);
    return StarGiven.Raise();
  }
}

void starManager::Reset() {
  for (Slot& slot : slots) {
    slot.given = false;
    slot.image->SetActive(false);
  }
}

void starmove::InitMove(SceneObject& image) {
  image_ = image;
  PathTween& myTween = *object().Get<PathTween>();
  myTween.waypoints.back() = image.Position();
  myTween.duration = kFlightSeconds;
  myTween.Play();
  // Swelling and shrinking take one second each, which matches the two seconds of the path. The
  // end of the shrinking, not of the path, triggers the landing.
  ScaleTo(object(), Vec3(1), kFlightSeconds / 2).SetEase(Ease::kInOutSine).OnComplete([this] {
    scaleComplete();
  });
  AudioManager::Instance()->PlaySound(mainscenegetstar);
}

void starmove::scaleComplete() {
  ScaleTo(object(), Vec3(kLandedScale), kFlightSeconds / 2).SetEase(Ease::kInOutSine).OnComplete([this] {
    complete();
  });
}

void starmove::complete() {
  Show(*image_);
  AudioManager::Instance()->PlaySound(moveToPoint);
  object().Destroy();
}

void winStarEffect::OnUpdate() {
  // Reading the flag also clears it, so one raise starts one run.
  if (!std::exchange(Commondata.UI_win_isvisble, false)) return;
  const int winStarNum = Commondata.current_game_star;
  if (winStarNum < 1 || winStarNum > std::ssize(stars)) return Log::Debug("winstar Num is error");
  Run(ShowStars(winStarNum));
}

Routine winStarEffect::ShowStars(int winStarNum) {
  for (int i = 0; i < winStarNum; ++i) {
    // The first star comes without a wait.
    if (i > 0) co_await Wait(dealy);
    const Star& star = stars[static_cast<std::size_t>(i)];
    star.arrival->object().SetActive(true);
    star.arrival->Play();
    AudioManager::Instance()->PlaySound(star.sound);
  }
}

void winStarEffect::OnDisable() {
  CancelPending();
  for (const Star& star : stars) {
    if (star.arrival) star.arrival->object().SetActive(false);
  }
}

}  // namespace orbly
