// What the shot, the boosters and the gifts to the shooter look like.

#include "content/effects/effect_kit.h"
#include "content/effects/effects.h"
#include "platform/render/trail.h"
#include "platform/scene/resources.h"

#include <fmt/format.h>

namespace orbly {
namespace {

/// Behind the bubbles.
constexpr int kHaloOrder = -2;
const Vec3 kGiftPosition(0, -110, 0);

// Each row yields two templates: Arrival builds one from it and Look the other.
struct SpecialShot {
  const char* sprite;
  // The number that ends the template's name: 20 registers "Effects/effect20". No two numbers in
  // the table may match, or two templates would share a name.
  int arrival_effect;
  int look_effect;
  std::uint32_t tint;
  // At 0, Look leaves the ball without a spin.
  float spin;
};

// The registered builders keep references to these rows, so the table must outlive them.
// GiftBubble takes row 0 by its index, so a new first row would change the gift too.
constexpr SpecialShot kSpecialShots[] = {
    {"board/bubble_11", 20, 24, 0xffb13c, 0},
    {"board/bubble_12", 21, 25, 0xff9ae0, -120},
    {"board/bubble_13", 22, 26, 0xff6a3c, 0},
    {"board/bubble_14", 23, 27, 0xffe066, 0},
};

void Arrival(SceneObject& effect, const SpecialShot& shot) {
  Emitter rays = Swell("rays", Rgb(shot.tint), 210, 0.7f);
  rays.spin = -70;
  Emitter badge = Swell("ring", kWhite, 190, 0.6f);
  // The badge borrows the ring's swell and swaps in the ball's own sprite.
  badge.sprites = {Sprite(shot.sprite)};
  AddOneShot(effect, {rays, Swell("ring", kWhite, 150, 0.45f), badge,
                      Scatter("star", {Rgb(shot.tint), kWhite, kSunshine}, 12, 20, 105, 0.75f)});
}

/// Stands in for the sprite of the bubble that it is parented to.
void Look(SceneObject& look, const SpecialShot& shot) {
  SceneObject& halo = AddTinted(look, "glow", Rgb(shot.tint), 84, kHaloOrder);
  // The first and last keys are both 0.85, so the loop restarts without a jump.
  AddMotion(halo, 1.2f)
      .Looping()
      .Scale(halo, {{0, 0.85f}, {0.6f, 1.1f, Ease::kInOutSine}, {1.2f, 0.85f, Ease::kInOutSine}});
  SceneObject& ball = AddSprite(look, "ball", Sprite(shot.sprite)).object();
  if (shot.spin != 0) AddSpin(ball, shot.spin);
  AddParticles(look, {Twinkle({kWhite, kSunshine}, 25)}).looping = true;
}

void StreakGlow(SceneObject& effect) {
  AddSpin(AddTinted(effect, "rays", kSunshine, 150, kHaloOrder), -40);
  AddParticles(effect, {Twinkle({kWhite, kSunshine, kFlame}, 48)}).looping = true;
}

/// Pooled.
void ShotTrail(SceneObject& effect) {
  auto& line = effect.Add<LineRenderer>();
  line.sprite = Particle("bolt");
  line.start_width = 40;
  line.end_width = 8;
  line.start_color = Rgb(0xffffff, 0.85f);
  line.end_color = Rgb(0xfff3a0, 0);
  line.sorting_order = kHaloOrder;
  effect.Add<Trail>();
}

/// Pooled.
void HitRing(SceneObject& effect) {
  AddParticles(effect, {Swell("ring", Rgb(0xffffff, 0.9f), 84, 0.35f)});
}

/// Pops in, rattles for two seconds and bursts.
void GiftBox(SceneObject& effect) {
  // Times both the box's shrinking, from 2 to 2.3 seconds, and the burst of stars, which starts as
  // the shrinking does.
  constexpr float kOpensAt = 2;
  effect.SetLocalPosition(kGiftPosition);
  SceneObject& box = effect.AddChild("box");
  AddSpin(AddTinted(box, "rays", kSunshine, 190, kEffectOrder), 45);
  SceneObject& parcel = AddSprite(box, "parcel", Sprite("board/gift_box"), Vec2(0), kEffectOrder).object();
  // Turns the parcel alone, so that the rays keep their even spin. Each 0.7 second round rests for
  // 0.3 seconds, then swings to 9, -9 and 6 and back to 0.
  AddMotion(parcel, 0.7f)
      .Looping()
      .Turn(parcel, {{0.3f, 0.f}, {0.4f, 9.f}, {0.5f, -9.f}, {0.6f, 6.f}, {0.7f, 0.f}});
  AddMotion(box, kOpensAt + 0.3f)
      .Scale(
          box,
          {{0, 0.f}, {0.4f, 1.2f, Ease::kOutBack}, {kOpensAt, 1.2f}, {kOpensAt + 0.3f, 0.f, Ease::kInBack}});
  // Belongs to the effect, not to the box, whose scale is falling to 0 by then.
  AddParticles(effect, {Delayed(Debris("star", RainbowPalette(), 16, 20, 130, 0.5f), kOpensAt)});
}

void GiftBubble(SceneObject& gift) {
  gift.SetLocalPosition(kGiftPosition);
  gift.sorting_offset = kFlyingOrder;
  gift.SetLocalScale(1.3f);
  Look(gift, kSpecialShots[0]);
}

}  // namespace

void RegisterShooterEffects(Resources& resources) {
  for (const SpecialShot& shot : kSpecialShots) {
    // `shot` refers to the table's row, not to a copy in the loop, so the captured reference still
    // holds when the template is built later.
    resources.AddTemplate(fmt::format("Effects/effect{}", shot.arrival_effect),
                          [&shot](SceneObject& effect) { Arrival(effect, shot); });
    resources.AddTemplate(fmt::format("Effects/effect{}", shot.look_effect),
                          [&shot](SceneObject& effect) { Look(effect, shot); });
  }
  resources.AddTemplate("Effects/fiveshooteffect", StreakGlow);
  resources.AddTemplate("Effects/tuowei", ShotTrail);
  resources.AddTemplate("Effects/baiquan", HitRing);
  resources.AddTemplate("Effects/AdsRewardBox", GiftBox);
  resources.AddTemplate("Effects/RewardBubble", GiftBubble);
}

}  // namespace orbly
