#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

// Creatures that fly round a map along paths laid out in its scene, leg after leg, for ever.

namespace orbly {

/// One leg of a flight: how long it takes, and whether the flyer faces the other way during it.
struct FlightLeg {
  float seconds;
  bool mirrored;
};

/// Flies its object along `paths` in turn, blinking (the state `blink` of the animator of its child
/// "shenti") at the end of each leg.
class FlightLoop : public Component {
 public:
  std::vector<std::vector<Vec3>> paths;  ///< One a leg, in the space of the object's parent.
  Vec3 setScale{1};                      ///< The flyer's size, facing ahead.
  Ref<Animator> ani;

  /// The leg under way, from 1.
  int flyModel() const { return flyModel_; }

  void OnStart() override;

 protected:
  /// `late_body`: the first leg starts before the animator is looked up.
  FlightLoop(std::span<const FlightLeg> legs, std::string blink, bool late_body)
      : legs_(legs), blink_(std::move(blink)), late_body_(late_body) {}

 private:
  void tweenMove();
  void complete();

  std::span<const FlightLeg> legs_;
  std::string blink_;
  bool late_body_;
  int flyModel_ = 1;
};

/// The bee: five legs.
class TheBeesPath final : public FlightLoop {
 public:
  TheBeesPath();
};

/// The owl: four legs, and it starts its flight before it finds its animator.
class TheowlPath final : public FlightLoop {
 public:
  TheowlPath();
};

/// Now and then swings its object to and fro about its own axis.
class LevelEffect final : public Component {
 public:
  explicit LevelEffect(std::uint64_t seed) : seed_(seed) {}

  float EffectDuration = 2;  ///< Seconds of one half swing.
  float repeatRate = 4;      ///< Seconds of rest between swings.
  float minstartDuration = 0;
  float maxstartDuration = 3;
  Vec3 rot{0, 0, 45};  ///< The swing's reach each way, in degrees.

  void playEffect();

  void OnStart() override;

 private:
  std::uint64_t seed_;
  Quat rest_ = kNoRotation;
};

}  // namespace orbly
