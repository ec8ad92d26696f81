#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/tween/curve.h"

#include <optional>
#include <vector>

namespace orbly {

/// Each particle draws its own value from this range.
struct Spread {
  Spread(float value = 0) : min(value), max(value) {}
  Spread(float low, float high) : min(low), max(high) {}
  float min;
  float max;
};

/// One kind of particle, in the plane of its object. A particle's whole life follows from its number and its
/// age, so nothing is simulated between draws.
struct Emitter {
  std::vector<Sprite> sprites;        ///< Each particle takes one.
  std::vector<Color> colors{kWhite};  ///< Each particle takes one.
  bool additive = false;

  float delay = 0;
  int burst = 0;       ///< Particles born at once.
  float rate = 0;      ///< Particles born each second after that,
  float duration = 0;  ///< for this long, or until Stop in a looping system.
  Spread life{1};

  Vec2 offset{0};
  Vec2 area{0};                ///< Born anywhere in a rectangle of this size around `offset`,
  Spread radius{0};            ///< and this far out along their direction.
  Spread direction{0, 360};    ///< Degrees, anticlockwise from +x.
  bool evenly_spaced = false;  ///< A burst fans out over `direction` in equal steps.
  Spread speed{0};
  float drag = 0;  ///< Speed falls by a factor of e in 1 / drag seconds.
  Vec2 gravity{0};

  Spread scale{1};
  Spread rotation{0};
  Spread spin{0};                     ///< Degrees a second.
  bool face_travel = false;           ///< The sprite's +x axis points the way it flies.
  Curve<Vec2> stretch{{0, Vec2(1)}};  ///< These three run over the life of a particle, from 0 to 1.
  Curve<float> size{{0, 1.f}};
  Curve<float> alpha{{0, 1.f}, {0.6f, 1.f}, {1, 0.f}};
};

/// Plays emitters. Particles move with the object.
class ParticleSystem final : public FlatRenderer {
 public:
  std::vector<Emitter> emitters;
  bool looping = false;
  bool play_on_enable = true;

  /// Starts again from nothing.
  void Play();
  /// Bears no more particles; those alive live on.
  void Stop();
  /// Particles are alive, or still to be born.
  bool HasParticles() const;

  /// Seconds since Play; nothing before it.
  std::optional<float> Age() const;
  /// The age at which `emitter` bears its last particle; infinite while it loops.
  float LastBirth(const Emitter& emitter) const;
  /// Differs from one Play to the next, and owes nothing to the game's random source.
  std::uint64_t seed() const { return seed_; }

  Bounds LocalBounds() const override;
  void OnEnable() override;

 private:
  std::optional<double> played_at_;
  std::optional<float> stopped_at_age_;
  std::uint64_t seed_ = 0;
};

}  // namespace orbly
