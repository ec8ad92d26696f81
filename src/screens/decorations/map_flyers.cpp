/*
 * Animates map decorations. A flight is a chain of tweens: `tweenMove` starts the current leg,
 * whose end calls `complete`, which advances the leg and calls `tweenMove` again. Separately,
 * `LevelEffect` rocks its object on a repeating timer.
 */
#include "screens/decorations/map_flyers.h"

#include <array>

#include "platform/base/random.h"
#include "platform/tween/tween.h"

namespace orbly {
namespace {

constexpr std::array<FlightLeg, 5> kBeeLegs{{{7, false}, {5, false}, {2, false}, {6, true}, {2.5f, false}}};
constexpr std::array<FlightLeg, 4> kOwlLegs{{{5, false}, {2, false}, {6, true}, {2.5f, false}}};

}  // namespace

TheBeesPath::TheBeesPath() : FlightLoop(kBeeLegs, "mifeng_zhayan_Animation", false) {}
TheowlPath::TheowlPath() : FlightLoop(kOwlLegs, "maotouying_zhayan_Animation", true) {}

void FlightLoop::OnStart() {
  flyModel_ = 1;
  const auto find_animator = [this] {
    if (SceneObject* body = object().FindChild("shenti")) ani = body->Get<Animator>();
  };
  if (late_body_) {
    tweenMove();
    find_animator();
  } else {
    find_animator();
    tweenMove();
  }
}

void FlightLoop::tweenMove() {
  const auto leg = static_cast<std::size_t>(flyModel_ - 1);
  if (leg >= legs_.size() || leg >= paths.size()) {
    object().SetLocalScale(setScale);
    // Zero, because `complete` adds one and so starts leg 1 again.
    flyModel_ = 0;
    return complete();
  }
  if (legs_[leg].mirrored) object().SetLocalScale({-setScale.x, setScale.y, setScale.z});
  FollowPath(object(), paths[leg], legs_[leg].seconds, {.resolution = 8, .local = true})
      .OwnedBy(*this)
      .OnComplete([this] { complete(); });
}

void FlightLoop::complete() {
  ++flyModel_;
  tweenMove();
  if (ani) ani->Play(blink_);
}

void LevelEffect::OnStart() {
  // Each swing is measured from this rotation, so swings don't add up.
  rest_ = object().LocalRotation();
  Random random(seed_);
  // With the defaults a swing out and back takes 4 s and the rest another 4 s, so one starts every
  // 8 s.
  Every(random.Uniform(minstartDuration, maxstartDuration), repeatRate + 2 * EffectDuration,
        [this] { playEffect(); });
}

void LevelEffect::playEffect() {
  // With the default `rot`, t = 0, 0.5 and 1 give -45, 0 and 45 degrees from rest; the second loop
  // runs back.
  Animate(object(), EffectDuration,
          [this](float t) { object().SetLocalRotation(rest_ * FromEuler(rot * (2 * t - 1))); })
      .SetEase(Ease::kLinear)
      .SetLoops(2, LoopStyle::kYoyo)
      .OwnedBy(*this);
}

}  // namespace orbly
