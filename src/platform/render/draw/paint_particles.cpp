/*
 * Paints particles without storing any: each frame works out every particle anew from the system's
 * seed, its own number and its age. PaintParticles finds which numbers can be alive, and
 * PaintParticle rolls their traits and follows their flight by formula. A particle keeps its looks
 * and path only because its dice are rolled in the same order each time, so a roll added or moved
 * changes all those after it.
 */
#include "platform/render/draw/paint_particles.h"

#include <algorithm>
#include <cmath>

#include "platform/base/random.h"

namespace orbly {
namespace {

float Roll(Random& dice, Spread spread) {
  return dice.Uniform(spread.min, spread.max);
}

struct Motion {
  Vec2 position;
  Vec2 velocity;
};

Vec2 Heading(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Five particles over 0 to 90 degrees get 0, 22.5, 45, 67.5 and 90; four over a full circle get 0,
// 90, 180 and 270. A single one in a narrower fan takes the middle.
float EvenDirection(const Emitter& emitter, int number) {
  const float fan = emitter.direction.max - emitter.direction.min;
  // A full circle ends where it begins, and must not get two particles there.
  const int steps = std::abs(fan) >= 360 ? emitter.burst : emitter.burst - 1;
  return emitter.direction.min +
         fan * (steps > 0 ? static_cast<float>(number) / static_cast<float>(steps) : 0.5f);
}

Motion Fly(const Emitter& emitter, int number, float age, Random& dice) {
  const bool evenly = emitter.evenly_spaced && number < emitter.burst;
  const Vec2 heading = Heading(evenly ? EvenDirection(emitter, number) : Roll(dice, emitter.direction));
  // Braces evaluate from left to right, so x is rolled before y.
  const Vec2 in_area{Roll(dice, {-0.5f, 0.5f}), Roll(dice, {-0.5f, 0.5f})};
  const Vec2 start = emitter.offset + emitter.area * in_area + heading * Roll(dice, emitter.radius);
  const Vec2 launch = heading * Roll(dice, emitter.speed);
  const float slowing = std::exp(-emitter.drag * age);
  // The launch speed fades as exp(-drag * age), and this is its integral: at drag 2 and age 1 the
  // particle has coasted 0.43 seconds' worth of its launch. Without drag that is the age itself.
  // Gravity is not slowed.
  const float coasted = emitter.drag > 0 ? (1 - slowing) / emitter.drag : age;
  const Vec2 velocity = launch * slowing + emitter.gravity * age;
  return {start + launch * coasted + emitter.gravity * (age * age / 2),
          velocity == Vec2(0) ? heading : velocity};
}

void PaintParticle(const Emitter& emitter, std::uint64_t seed, int number, float age, const Brush& brush,
                   TextureCache& textures) {
  // The particle rolls the same numbers in every frame.
  Random dice(Random(seed ^ static_cast<std::uint64_t>(number)).Next());
  const float life = Roll(dice, emitter.life);
  const Sprite& sprite = dice.Pick(emitter.sprites);
  // Leaving early upsets no other particle, as these dice belong to this one alone.
  if (age >= life || !sprite) return;
  const float progress = age / life;
  const Color color = dice.Pick(emitter.colors) * Color(1, 1, 1, emitter.alpha.At(progress));
  const Motion motion = Fly(emitter, number, age, dice);
  const Vec2 scale = emitter.stretch.At(progress) * emitter.size.At(progress) * Roll(dice, emitter.scale);
  float angle = Roll(dice, emitter.rotation);
  angle += Roll(dice, emitter.spin) * age;
  if (emitter.face_travel) angle += Degrees(std::atan2(motion.velocity.y, motion.velocity.x));

  const Vec2 right = Heading(angle);
  const Vec2 up(-right.y, right.x);
  const auto corner = [&](float x, float y) {
    return brush.FromLocal(motion.position + right * (x * scale.x) + up * (y * scale.y));
  };
  const auto [low, high] = sprite.info()->extent;
  brush.Paint(textures.Find(sprite),
              {corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y), corner(low.x, low.y)},
              brush.Shade(color, emitter.additive));
}

}  // namespace

void PaintParticles(const ParticleSystem& system, const Brush& brush, TextureCache& textures) {
  const std::optional<float> system_age = system.Age();
  if (!system_age) return;
  Random seeds(system.seed());
  for (const Emitter& emitter : system.emitters) {
    // Drawn before any emitter is skipped, so one that has not started leaves the seeds of the
    // later ones unchanged.
    const std::uint64_t seed = seeds.Next();
    const float age = *system_age - emitter.delay;
    // How long the emitter has been giving birth, ending with its last birth; negative before its
    // delay is over.
    const float bearing_for = std::min(age, system.LastBirth(emitter) - emitter.delay);
    if (bearing_for < 0 || emitter.sprites.empty() || emitter.colors.empty()) continue;

    for (int number = 0; number < emitter.burst; ++number)
      PaintParticle(emitter, seed, number, age, brush, textures);
    // Skips those that even the longest life cannot have kept. At rate 10, age 5 and a longest
    // life of 2, the numbers 30 to 49 remain, and PaintParticle drops those that died sooner.
    const auto oldest = static_cast<int>(std::max(0.f, age - emitter.life.max) * emitter.rate);
    // Rounded up because number 0 is born at once: after 0.25 seconds at rate 10 there are three,
    // born at 0, 0.1 and 0.2. A rate of 0 gives none, so the division below is not reached.
    const auto born = static_cast<int>(std::ceil(bearing_for * emitter.rate));
    for (int number = oldest; number < born; ++number) {
      const float birth = static_cast<float>(number) / emitter.rate;
      // Numbers go on after the burst, so that no two particles of an emitter share their dice.
      PaintParticle(emitter, seed, emitter.burst + number, age - birth, brush, textures);
    }
  }
}

}  // namespace orbly
