#include "content/effects/effect_kit.h"

#include "platform/animation/animation.h"
#include "platform/render/particle_lifetime.h"

#include <cmath>
#include <string>

namespace orbly {

Palette RainbowPalette() {
  return {Rgb(0xff5a6e), Rgb(0xff9a3c), Rgb(0xffd83c), Rgb(0x6bdc4f), Rgb(0x45a8ff), Rgb(0xb470ff)};
}

Sprite Particle(std::string_view shape) {
  return Sprite("effects/" + std::string(shape));
}

Emitter Swell(std::string_view shape, Color color, float size, float life) {
  const Sprite sprite = Particle(shape);
  return {.sprites = {sprite},
          .colors = {color},
          .burst = 1,
          .life = life,
          .scale = size / sprite.size().x,
          .size = {{0, 0.35f}, {1, 1.f, Ease::kOutCubic}},
          .alpha = {{0, 1.f}, {0.4f, 0.9f}, {1, 0.f}}};
}

Emitter Scatter(std::string_view shape, Palette colors, int count, float size, float reach, float life) {
  const Sprite sprite = Particle(shape);
  const float scale = size / sprite.size().x;
  // Drag brings a particle to rest speed / drag from where it started.
  const float drag = 3.5f / life;
  return {.sprites = {sprite},
          .colors = std::move(colors),
          .burst = count,
          .life = {life * 0.75f, life},
          .radius = reach * 0.2f,
          .evenly_spaced = true,
          .speed = {reach * drag * 0.5f, reach * drag * 0.9f},
          .drag = drag,
          .scale = {scale * 0.65f, scale},
          .size = {{0, 0.6f}, {0.2f, 1.f}, {1, 0.2f, Ease::kInQuad}},
          .alpha = {{0.75f, 1.f}, {1, 0.f}}};
}

Emitter Debris(std::string_view shape, Palette colors, int count, float size, float reach, float life) {
  Emitter debris = Scatter(shape, std::move(colors), count, size, reach, life);
  debris.gravity = {0, -420};
  debris.rotation = {0, 360};
  debris.spin = {-400, 400};
  return debris;
}

Emitter Smoke(Palette colors, int count, float size, float reach, float life) {
  Emitter smoke = Scatter("puff", std::move(colors), count, size, reach, life);
  smoke.gravity = {0, 60};
  smoke.speed.min *= 0.3f;
  smoke.rotation = {0, 360};
  smoke.size = {{0, 0.5f}, {0.35f, 1.f, Ease::kOutQuad}, {1, 0.6f, Ease::kInQuad}};
  smoke.alpha = {{0.45f, 1.f}, {1, 0.f}};
  return smoke;
}

Emitter Twinkle(Palette colors, float radius) {
  return {.sprites = {Particle("spark")},
          .colors = std::move(colors),
          .rate = 9,
          .life = 0.7f,
          .radius = {radius * 0.8f, radius},
          .speed = 14,
          .scale = {0.4f, 0.7f},
          .size = {{0, 0.f}, {0.4f, 1.f}, {1, 0.f}},
          .alpha = {{0, 1.f}}};
}

Emitter Delayed(Emitter emitter, float seconds) {
  emitter.delay = seconds;
  return emitter;
}

ParticleSystem& AddParticles(SceneObject& object, std::vector<Emitter> emitters, int order) {
  auto& particles = object.Add<ParticleSystem>();
  particles.emitters = std::move(emitters);
  particles.sorting_order = order;
  return particles;
}

void AddOneShot(SceneObject& object, std::vector<Emitter> emitters) {
  AddParticles(object, std::move(emitters));
  object.Add<AutoDestruct>();
}

SceneObject& AddTinted(SceneObject& parent, std::string_view shape, Color color, float size, int order) {
  SpriteRenderer& picture = AddSprite(parent, shape, Particle(shape), Vec2(0), order);
  picture.color = color;
  picture.size = Vec2(size);
  return picture.object();
}

AnimationClip& AddMotion(SceneObject& object, float length) {
  auto& animation = object.Add<Animation>();
  animation.play_on_enable = true;
  return animation.AddClip("motion", length);
}

void AddSpin(SceneObject& object, float degrees_per_second) {
  const float period = 360 / std::abs(degrees_per_second);
  AddMotion(object, period).Looping().Turn(object, {{0, 0.f}, {period, period * degrees_per_second}});
}

}  // namespace orbly
