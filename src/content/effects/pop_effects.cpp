// What bubbles and pieces show when they pop, blow up or act.

#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "platform/render/lightning_spline.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/resources.h"

namespace orbly {
namespace {

/// Pooled. Twenty of these follow one another in a second, so it has no flash and covers few pixels.
void Pop(SceneObject& effect) {
  AddParticles(effect, {Swell("glow", Rgb(0xfff6b0), 78, 0.3f), Swell("ring", kWhite, 70, 0.36f),
                        Debris("dot", {kWhite, kFrost}, 5, 9, 44, 0.5f),
                        Scatter("spark", {kWhite, kSunshine, Rgb(0xff9ab8)}, 7, 24, 56, 0.55f)});
}

void Blast(SceneObject& effect) {
  AddOneShot(effect, {Delayed(Smoke({Rgb(0x8d8299), Rgb(0xb5abbd)}, 7, 56, 72, 0.75f), 0.06f),
                      Swell("ring", Rgb(0xfff0c0), 200, 0.4f),
                      Smoke({kFlame, Rgb(0xff5a3c), Rgb(0xffb13c)}, 7, 54, 52, 0.45f),
                      Swell("bang", kFlame, 150, 0.28f), Swell("bang", Rgb(0xfff3a0), 100, 0.24f),
                      Debris("star", {kSunshine, kFlame, kWhite}, 12, 16, 135, 0.8f)});
}

/// Reaches both walls from anywhere in the row.
void LineBlast(SceneObject& effect) {
  const auto beam = [](Color color, float thickness) {
    Emitter streak = Swell("streak", color, 96, 0.5f);
    streak.size = {{0, 1.f}};
    streak.stretch = {{0, {1, thickness}}, {0.3f, {12, thickness}}, {1, {13, 0.1f}, Ease::kInQuad}};
    return streak;
  };
  const auto sparks = [](float direction) {
    Emitter flying = Scatter("spark", {kWhite, kSunshine, kFlame}, 14, 26, 440, 0.7f);
    flying.area = {0, 36};
    flying.radius = 0;
    flying.direction = {direction - 2, direction + 2};
    flying.speed.min = 100;
    return flying;
  };
  AddOneShot(effect, {beam(kFlame, 2.6f), beam(Rgb(0xfffbe0), 1.3f), Swell("bang", kSunshine, 90, 0.3f),
                      sparks(0), sparks(180)});
}

void TurnColor(SceneObject& effect) {
  Emitter whirl = Swell("swirl", kWhite, 84, 0.5f);
  whirl.spin = -540;
  AddOneShot(effect, {whirl, Scatter("dot", RainbowPalette(), 12, 13, 50, 0.6f)});
}

void AddBall(SceneObject& effect) {
  AddOneShot(effect, {Swell("ring", Rgb(0xfff3c4), 72, 0.4f),
                      Scatter("plus", {kWhite, kSunshine}, 6, 17, 44, 0.55f)});
}

void Unravel(SceneObject& effect) {
  AddOneShot(effect, {Smoke({Rgb(0xf7e6cb)}, 4, 30, 22, 0.4f),
                      Debris("thread", {Rgb(0xd2b088), Rgb(0x94704e), Rgb(0xf7e6cb)}, 10, 24, 54, 0.7f)});
}

void Shatter(SceneObject& effect) {
  AddOneShot(effect, {Swell("ring", kFrost, 80, 0.3f),
                      Debris("shard", {kWhite, kFrost, Rgb(0x7cc8f5)}, 12, 25, 70, 0.75f),
                      Scatter("spark", {kWhite}, 4, 22, 40, 0.45f)});
}

void SnowPuff(SceneObject& effect) {
  Emitter flakes = Debris("flake", {kWhite, Rgb(0x9fd4ff)}, 8, 19, 62, 0.95f);
  flakes.gravity = {0, -140};
  AddOneShot(effect, {Smoke({kWhite}, 6, 34, 34, 0.55f), flakes});
}

/// Signs that rise for a gain and sink for a loss.
void ShotCount(SceneObject& effect, std::string_view sign, Color color, float lift) {
  Emitter signs = Scatter(sign, {color, color, kWhite}, 9, 21, 52, 0.85f);
  signs.gravity = {0, lift};
  AddOneShot(effect, {Swell("glow", color, 90, 0.35f), Swell("ring", color, 92, 0.4f), signs});
}

void PaintSplash(SceneObject& effect) {
  Emitter splats = Scatter("splat", RainbowPalette(), 11, 62, 92, 0.6f);
  splats.rotation = {0, 360};
  splats.speed.min *= 0.4f;
  AddOneShot(effect, {Swell("ring", kWhite, 200, 0.45f), splats,
                      Debris("dot", RainbowPalette(), 16, 13, 115, 0.75f)});
}

void LauncherSmoke(SceneObject& effect) {
  AddOneShot(effect, {Smoke({kWhite, Rgb(0xc9c2d4)}, 8, 40, 56, 0.65f), Swell("bang", kSunshine, 80, 0.22f),
                      Scatter("spark", {kSunshine, kFlame}, 7, 20, 70, 0.5f)});
}

/// The gust of a cold eruption. It is moved along `heading` and destroyed within a fifth of a second.
void Spray(SceneObject& effect, float heading) {
  const auto wake = [heading](Emitter emitter) {
    emitter.direction = {heading + 160, heading + 200};
    emitter.evenly_spaced = false;
    emitter.radius = {0, 24};
    emitter.speed = {40, 420};
    return emitter;
  };
  AddParticles(effect, {wake(Smoke({kWhite, kFrost}, 7, 54, 40, 0.26f)),
                        wake(Scatter("flake", {Rgb(0x6aa8e8), kWhite}, 8, 24, 40, 0.28f))});
}

void Lightning(SceneObject& effect) {
  const auto stroke = [&effect](std::string_view name, Color color, float width) {
    auto& line = effect.AddChild(name).Add<LineRenderer>();
    line.sprite = Particle("bolt");
    line.start_width = line.end_width = width;
    line.color = color;
    line.sorting_order = kEffectOrder;
  };
  stroke("halo", Rgb(0x6a6cff, 0.85f), 20);
  stroke("core", Rgb(0xfffbc9), 8);
  effect.Add<LightningSpline>();
}

/// Pooled: a bubble drops into a pot.
void PotSplash(SceneObject& effect) {
  Emitter fountain = Debris("star", {kSunshine, kWhite, Rgb(0xffb400)}, 6, 17, 120, 0.7f);
  fountain.direction = {55, 125};
  AddParticles(effect, {fountain});
}

void MonsterCaught(SceneObject& effect) {
  Emitter rays = Swell("rays", kSunshine, 190, 0.8f);
  rays.spin = 90;
  AddParticles(effect, {rays, Swell("ring", kWhite, 120, 0.45f),
                        Scatter("star", {kSunshine, kWhite}, 10, 21, 95, 0.8f)});
}

}  // namespace

void RegisterPopEffects(Resources& resources) {
  resources.AddTemplate("Effects/effect2", Pop);
  resources.AddTemplate("Effects/effect3", Blast);
  resources.AddTemplate("Effects/effect8", LineBlast);
  resources.AddTemplate("Effects/effect13", TurnColor);
  resources.AddTemplate("Effects/effect14", AddBall);
  resources.AddTemplate("Effects/effect16", Unravel);
  resources.AddTemplate("Effects/effect28", Shatter);
  resources.AddTemplate("Effects/effect29", SnowPuff);
  resources.AddTemplate("Effects/effect30", [](SceneObject& o) { ShotCount(o, "plus", Rgb(0x5fe04a), 260); });
  resources.AddTemplate("Effects/effect31",
                        [](SceneObject& o) { ShotCount(o, "minus", Rgb(0xf0384f), -260); });
  resources.AddTemplate("Effects/effect_ball_30", PaintSplash);
  resources.AddTemplate("Effects/effect_ball_98", LauncherSmoke);
  resources.AddTemplate("Effects/lightningControll", Lightning);
  resources.AddTemplate("Effects/ballFallEffect", PotSplash);
  resources.AddTemplate("Effects/monsterPoint", MonsterCaught);

  // A spray is named after the side that it comes from.
  resources.AddTemplate("PlaySpecial/left", [](SceneObject& o) { Spray(o, 0); });
  resources.AddTemplate("PlaySpecial/right", [](SceneObject& o) { Spray(o, 180); });
  resources.AddTemplate("PlaySpecial/leftToRight", [](SceneObject& o) { Spray(o, 63); });
  resources.AddTemplate("PlaySpecial/rightToLeft", [](SceneObject& o) { Spray(o, 117); });
}

}  // namespace orbly
