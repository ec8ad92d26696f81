/*
 * Turns effect numbers, bubble kinds and names into instances of templates under "Effects/". A pop
 * goes through a lookup that yields an optional effect and an optional sound, and then through
 * `createEffect`, which decides whether the instance comes from the pool or is made anew. New
 * instances are parented to this component's object, while attached ones hang on their bubble. The
 * remaining methods build timed sequences and fireworks out of these spawns.
 */
#include "play/level_effects.h"

#include <array>
#include <optional>
#include <string>

#include "platform/base/random.h"
#include "platform/render/particle_lifetime.h"
#include "platform/scene/object_pool.h"
#include "play/bubble_manager.h"

namespace orbly {
namespace {

constexpr float kPopEffectSeconds = 1;

struct Pop {
  std::optional<int> effect;
  const char* sound = nullptr;
};

Pop PopOf(BubbleKind kind) {
  using enum BubbleKind;
  // Whatever is drawn as a bubble bursts as one.
  if (IsColor(kind) || kind == InertStone || kind == InertWood || kind == SmallFriend || kind == Splash ||
      IsBetween(kind, EruptionLeft, Lightning) || IsCloudCovered(kind) || IsHinge(kind))
    return {G::effect_boom2};
  // Tested after the cloud check, so a kind that both tests accept bursts as a plain bubble
  // without a sound.
  if (IsCovered(kind)) return {G::effect_Cover, "boom_covering"};
  constexpr std::pair<BubbleKind, Pop> kPops[] = {
      {CleanBooster, {std::nullopt, "cleanball"}},
      {ColorBooster, {std::nullopt, "clourball"}},
      {Vortex, {G::effect_boom2, "boom_vortext"}},
      {TurnColor, {G::effect_changeColorBull, "boom_turncolor"}},
      {Bomb, {G::effect_boom3, "boom_blast"}},
      {LineBomb, {G::effect_Lightning, "boom_transverse"}},
      {AddBall, {G::effect_addBull, "boom_bubbleball"}},
      {Ice, {G::effect_binboom, "boom_ice"}},
      {Snow, {G::effect_xueboom, "boom_snow"}},
      {AddShots, {G::effect_zengjiabushuboom, "boom_zengjia"}},
      {ReduceShots, {G::effect_jianshaobushuboom, "boom_jianshao"}},
  };
  for (const auto& [popped, pop] : kPops) {
    if (popped == kind) return pop;
  }
  // Kinds not matched above get neither effect nor sound.
  return {};
}

Template EffectTemplate(std::string_view name) {
  return Template("Effects/" + std::string(name));
}

}  // namespace

SceneObject& LevelEffects::Spawn(std::string_view name, Vec3 position) {
  return *Ref<SceneObject>(Instantiate(EffectTemplate(name), {&object(), position}));
}

SceneObject& LevelEffects::Attach(std::string_view name, Bubble& bubble) {
  ObjectPool& pool = ObjectPool::Named(kBallPool);
  return *Ref<SceneObject>(pool.Spawn(EffectTemplate(name), {&bubble.object(), bubble.position()}));
}

void LevelEffects::createEffect(int effect, Vec3 position) {
  // Effect numbers count from 0 and template names from 1: effect 4 loads "Effects/effect5".
  const std::string name = "effect" + std::to_string(effect + 1);
  if (effect == G::effect_boom2) {
    ObjectPool& pool = ObjectPool::Named(kBallPool);
    // The ordinary pop is pooled and goes back after one second; if the pool gives nothing, the
    // pop is skipped.
    if (auto* pop = pool.Spawn(EffectTemplate(name), {&object(), position}))
      pool.DespawnAfter(*pop, kPopEffectSeconds);
    return;
  }
  SceneObject& instance = Spawn(name, position);
  // A looping system has no end of its own, so only such instances get the two components here.
  if (const auto* particles = instance.Get<ParticleSystem>(); particles && particles->looping) {
    instance.Add<AutoStop>();
    instance.Add<AutoDestruct>();
  }
}

void LevelEffects::AddBullBoomEffect(Bubble::Type type, Vec3 position) {
  const Pop pop = PopOf(type);
  if (pop.effect) createEffect(*pop.effect, position);
  if (pop.sound) level_.PlaySound(AudioClip(pop.sound));
}

void LevelEffects::showAfterRemove(Vec3 position, float time) {
  After(time, [this, position] {
    constexpr float kSeconds = 1.5f;
    SceneObject& image = Spawn("SavaAnimation_dogbone2", position);
    ScaleTo(image, {0.6f, 0.6f, 1}, kSeconds).SetEase(Ease::kInOutSine);
    // The target position is read when the delay is over, not when the call is made. The image
    // must live until the move completes, as the callback still uses it.
    MoveTo(image, level_.TargetIconPosition(), kSeconds).SetEase(Ease::kInOutSine).OnComplete([this, &image] {
      level_.PlaySound(AudioClip("moveToPoint"));
      image.Destroy();
    });
  });
}

void LevelEffects::ShowPraise(Vec3 position) {
  Spawn("PrefectPopPrefab", position).DestroyAfter(1);
}

void LevelEffects::randomPlayFireWord() {
  constexpr std::array kFireworks{G::effect_firework_blue, G::effect_firework_orange,
                                  G::effect_firework_green, G::effect_firework_red};
  const int effect = Random::Get().Pick(kFireworks);
  createEffect(effect, FindObject("FireWork" + std::to_string(Random::Get().Between(1, 4)))->Position());
  level_.PlaySound(AudioClip("winflower"));
}

Routine LevelEffects::GameComplateFireWorkChain() {
  constexpr std::array kChain{G::effect_small_firework1, G::effect_small_firework2, G::effect_small_firework3,
                              G::effect_small_firework4, G::effect_small_firework1};
  constexpr float kSpacing = 40;
  Vec3 rightward = FindObject("FireworkChani")->Position();
  Vec3 leftward = FindObject("FireworkChani2")->Position();
  for (size_t step = 0; step < kChain.size(); ++step) {
    rightward.x += kSpacing;
    createEffect(kChain[step], rightward);
    // The inner run shortens with each step, to 5, 4, 3, 2 and then 1 effects, so the leftward
    // line gets 15 and moves 600 units while the rightward line gets 5 and moves 200.
    for (size_t i = step; i < kChain.size(); ++i) {
      leftward.x -= kSpacing;
      createEffect(kChain[step], leftward);
    }
    co_await Wait(0.1f);
  }
}

}  // namespace orbly
