/*
 * Keeps the clock of a particle effect and answers from it whether anything is alive and how far
 * it can reach. No particle is stored: `Play` notes the time and a seed, `Stop` notes an age, and
 * the other answers are worked out from these and the emitters.
 */
#include "platform/render/particle_system.h"

#include "platform/base/random.h"
#include "platform/engine.h"
#include "platform/scene/time.h"

#include <algorithm>
#include <limits>

namespace orbly {
namespace {

struct ParticleSeeds {
  Random source{0};
};

float Largest(Spread spread) {
  return std::max(std::abs(spread.min), std::abs(spread.max));
}

/// How far from the object's origin any part of a particle can get.
float Reach(const Emitter& emitter) {
  float sprite_size = 0;
  for (const Sprite& sprite : emitter.sprites)
    sprite_size = std::max(sprite_size, glm::length(sprite.size()));
  float growth = 0;
  for (const auto& key : emitter.size.keys()) growth = std::max(growth, key.value);
  float stretch = 0;
  for (const auto& key : emitter.stretch.keys()) stretch = std::max({stretch, key.value.x, key.value.y});
  const float life = emitter.life.max;
  // Adds up the worst case of every term, ignoring drag, which only shortens the flight. A speed
  // of 2, a life of 3 and a gravity of 1 contribute 6 + 4.5.
  return glm::length(emitter.offset) + glm::length(emitter.area) / 2 + Largest(emitter.radius) +
         Largest(emitter.speed) * life + glm::length(emitter.gravity) * life * life / 2 +
         sprite_size * Largest(emitter.scale) * growth * stretch;
}

}  // namespace

void ParticleSystem::Play() {
  played_at_ = Time::Now();
  stopped_at_age_.reset();
  seed_ = Engine::Get().Ensure<ParticleSeeds>().source.Next();
}

void ParticleSystem::Stop() {
  // A second call keeps the first age. Before `Play` there is no age to note.
  if (!stopped_at_age_) stopped_at_age_ = Age();
}

bool ParticleSystem::HasParticles() const {
  const std::optional<float> age = Age();
  return age && std::any_of(emitters.begin(), emitters.end(), [&](const Emitter& emitter) {
           return *age < LastBirth(emitter) + emitter.life.max;
         });
}

std::optional<float> ParticleSystem::Age() const {
  if (!played_at_) return std::nullopt;
  // Subtracted as doubles, so that a long running time costs no precision.
  return static_cast<float>(Time::Now() - *played_at_);
}

float ParticleSystem::LastBirth(const Emitter& emitter) const {
  constexpr float kNever = std::numeric_limits<float>::infinity();
  // A looping emitter with a rate of 0 still ends, as its burst is not repeated.
  const float planned = looping && emitter.rate > 0 ? kNever : emitter.delay + emitter.duration;
  return std::min(planned, stopped_at_age_.value_or(kNever));
}

Bounds ParticleSystem::LocalBounds() const {
  float reach = 0;
  for (const Emitter& emitter : emitters) reach = std::max(reach, Reach(emitter));
  return {Vec3(-reach), Vec3(reach)};
}

void ParticleSystem::OnEnable() {
  if (play_on_enable) Play();
}

}  // namespace orbly
