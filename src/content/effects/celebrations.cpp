// Praise, prizes and the fireworks of a win.

#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "platform/scene/resources.h"

#include <fmt/format.h>

#include <algorithm>

namespace orbly {
namespace {

struct Firework {
  int large_effect;
  int small_effect;
  std::uint32_t color;
  std::uint32_t pale;
};

constexpr Firework kFireworks[] = {
    {1, 9, 0x2b7bff, 0xc9f0ff},
    {5, 10, 0xff8324, 0xffe066},
    {6, 11, 0x3fd03a, 0xeaffb0},
    {7, 12, 0xff3860, 0xffc9e0},
};

void LargeFirework(SceneObject& effect, const Firework& firework) {
  const Color color = Rgb(firework.color);
  const Color pale = Rgb(firework.pale);
  Emitter streaks = Scatter("streak", {color, color, pale}, 20, 60, 130, 0.9f);
  streaks.face_travel = true;
  streaks.speed.min = streaks.speed.max * 0.85f;
  Emitter stars = Debris("star", {color, pale}, 16, 19, 100, 1.4f);
  stars.gravity = {0, -90};
  Emitter glitter = Delayed(Twinkle({kWhite, pale}, 125), 0.4f);
  glitter.rate = 45;
  glitter.duration = 0.5f;
  AddOneShot(effect, {Swell("glow", pale, 120, 0.4f), streaks, stars, glitter});
}

void SmallFirework(SceneObject& effect, const Firework& firework) {
  AddOneShot(effect, {Swell("ring", Rgb(firework.pale), 70, 0.35f),
                      Debris("star", {Rgb(firework.color), Rgb(firework.pale)}, 9, 18, 64, 0.9f)});
}

/// Shown for a second.
void Praise(SceneObject& effect) {
  static constexpr float kFarthestFromCentre = 135;
  SceneObject& word = AddSprite(effect, "word", Sprite("effects/perfect"), Vec2(0), kFlyingOrder).object();
  AddMotion(effect, 1)
      .Scale(word, {{0, 0.2f}, {0.3f, 1.f, Ease::kOutBack}})
      .Fade(word, {{0.75f, 1.f}, {1, 0.f}})
      .Track(word, [](SceneObject& posed, float time) {
        // It stays on the screen however near a wall the shot landed.
        const float x = posed.parent()->Position().x;
        posed.SetLocalPosition({std::clamp(x, -kFarthestFromCentre, kFarthestFromCentre) - x, 34 * time, 0});
      });
  AddParticles(effect, {Scatter("star", RainbowPalette(), 12, 22, 120, 0.85f)});
}

/// One soft flash over the whole screen, shown for 0.3 s.
void WinFlash(SceneObject& effect) {
  SceneObject& veil = AddTinted(effect, "white", Rgb(0xfffbe8), 2000, kFlyingOrder);
  AddMotion(effect, 0.3f).Fade(veil, {{0, 0.f}, {0.08f, 0.7f}, {0.3f, 0.f}});
}

/// The win sequence grows it to about fifty times its size.
void Swirl(SceneObject& effect) {
  SceneObject& disc = effect.AddChild("disc");
  disc.SetLocalScale(1.f / 50);
  AddTinted(disc, "glow", Rgb(0x9a4fe8), 170, kEffectOrder);
  AddSpin(AddTinted(disc, "swirl", Rgb(0xffb3f0), 130, kEffectOrder), -260);
  AddSpin(AddTinted(disc, "swirl", kWhite, 84, kEffectOrder), -420);
  AddParticles(disc, {Twinkle({kWhite, kSunshine}, 60)}).looping = true;
}

void TopPrize(SceneObject& prize) {
  prize.Add<SpriteRenderer>(Sprite("board/top_prize"), kFlyingOrder);
  AddParticles(prize, {Twinkle({kWhite, kSunshine}, 22)}).looping = true;
}

}  // namespace

void RegisterCelebrations(Resources& resources) {
  for (const Firework& firework : kFireworks) {
    resources.AddTemplate(fmt::format("Effects/effect{}", firework.large_effect),
                          [&firework](SceneObject& effect) { LargeFirework(effect, firework); });
    resources.AddTemplate(fmt::format("Effects/effect{}", firework.small_effect),
                          [&firework](SceneObject& effect) { SmallFirework(effect, firework); });
  }
  resources.AddTemplate("Effects/PrefectPopPrefab", Praise);
  resources.AddTemplate("Effects/winWhitePrefab", WinFlash);
  resources.AddTemplate("Effects/xuanwo", Swirl);
  resources.AddTemplate("Effects/SavaAnimation_dogbone", [](SceneObject& marker) {
    marker.Add<SpriteRenderer>(Sprite("board/top_marker"), -2);
  });
  resources.AddTemplate("Effects/SavaAnimation_dogbone2", TopPrize);
}

}  // namespace orbly
