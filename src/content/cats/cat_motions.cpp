/*
 * Describes every motion as a function from seconds to a pose, with no state kept between calls. A
 * motion takes a stance such as Sitting or Standing, then adds waves, hops and eased gestures
 * through the small helpers at the top. The helpers change the pose they are given, so plain
 * assignments to the same field have to come before them. The table at the end joins each function
 * to its name, kind and length, and the lengths are matched to the timings inside the functions.
 */
#include "content/cats/cat_motions.h"

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

constexpr float kSole = 0.058f;  // The height of a paw that stands on the floor.
// Breathing and tail in Idle repeat every 2 seconds and its last gesture is over at 7.4, so the
// pose at 8 seconds meets the one at 0.
constexpr float kIdleSeconds = 8;
// These are also the lengths of the gaits in the table, so whatever a gait adds must repeat a
// whole number of times per stride, or the loop jumps.
constexpr float kWalkStride = 0.7f, kTrotStride = 0.46f, kRunStride = 0.42f;  // Seconds.

// One full swing per turn: 0 at 0, 1 at a quarter, -1 at three quarters.
float Wave(float turns) {
  return std::sin(2 * kPi * turns);
}

/// 0 up to `from`, then eased to 1 at `to`.
float Rise(float t, float from, float to) {
  return glm::smoothstep(from, to, t);
}

/// 1 between `from` and `to`, eased in and out over `ease` within them.
float During(float t, float from, float to, float ease) {
  // The span must be at least twice `ease`, or the value never reaches 1. From 2 to 3.8 with an
  // ease of 0.45 it is full between 2.45 and 3.35.
  return Rise(t, from, from + ease) - Rise(t, to - ease, to);
}

/// The arc of a jump, 0 to 1 and back, between `from` and `to`.
float Hop(float t, float from, float to) {
  // The clamp makes the arc 0 before and after, so several hops can simply be added up.
  const float share = std::clamp((t - from) / (to - from), 0.f, 1.f);
  return 4 * share * (1 - share);
}

// Poses are written for the right side; this flips x for a left leg and keeps height and depth.
Vec3 Sided(int leg, Vec3 right) {
  return right * Vec3(SideOf(leg), 1, 1);
}

void SetPaws(CatPose& pose, Vec3 front_right, Vec3 hind_right) {
  for (int leg = 0; leg < kLegCount; ++leg)
    pose.paws[leg] = Sided(leg, IsHind(leg) ? hind_right : front_right);
}

// Blends from wherever the paw is now, so the stance must be set first. A share of 0 leaves it
// there and 1 puts it on the target.
void Reach(CatPose& pose, int leg, Vec3 as_right_paw, float share) {
  pose.paws[leg] = glm::mix(pose.paws[leg], Sided(leg, as_right_paw), share);
}

/// Moves the head, and the chest half as far.
void Lean(CatPose& pose, Vec3 offset) {
  pose.head += offset;
  pose.chest += offset / 2.f;
}

/// Tilts the head about the neck; positive degrees go to the cat's left.
void Tilt(CatPose& pose, float degrees) {
  // The head also moves sideways, so that it swings from the neck and does not spin on the spot:
  // 10 degrees shift it by 0.035 and the chest by half of that.
  pose.head_turn.z += degrees;
  Lean(pose, {-degrees * 0.0035f, 0, 0});
}

// The first tail point stays still, which keeps the root steady. The tip swings twice as far as
// the middle and 0.18 of a turn later, like a whip.
void Wag(CatPose& pose, float turns, float reach) {
  pose.tail[1].x += Wave(turns) * reach * 0.5f;
  pose.tail[2].x += Wave(turns - 0.18f) * reach;
}

// One breath takes 2 seconds, and the head follows the body a little late.
void Breathe(CatPose& pose, float t) {
  pose.stretch += 0.012f * Wave(t / 2);
  pose.head.y += 0.005f * Wave(t / 2 - 0.15f);
}

// The stances that the motions start from.

CatPose Sitting() {
  // The floor is at height 0 and the cat looks along +z. The tail's points are offsets from its
  // root, not positions.
  CatPose pose{.hips = {0, 0.19f, -0.09f},
               .chest = {0, 0.32f, -0.005f},
               .head = {0, 0.6f, 0.04f},
               .head_turn = {-4, 0, 0}};
  SetPaws(pose, {0.105f, kSole, 0.135f}, {0.235f, 0.07f, 0.06f});
  pose.tail = {{{-0.2f, -0.06f, -0.08f}, {-0.46f, -0.02f, 0.04f}, {-0.41f, 0.3f, 0.06f}}};
  return pose;
}

CatPose Standing() {
  CatPose pose{.hips = {0, 0.295f, -0.2f},
               .chest = {0, 0.29f, 0.07f},
               .head = {0, 0.555f, 0.19f},
               .head_turn = {-10, 0, 0}};
  SetPaws(pose, {0.1f, kSole, 0.09f}, {0.115f, kSole, -0.23f});
  pose.tail = {{{0, 0.04f, -0.18f}, {0, 0.28f, -0.24f}, {0, 0.42f, -0.12f}}};
  return pose;
}

CatPose Lying() {
  CatPose pose{.hips = {0, 0.175f, -0.25f},
               .chest = {0, 0.16f, 0.02f},
               .head = {0, 0.31f, 0.22f},
               .head_turn = {-12, 0, 0}};
  SetPaws(pose, {0.17f, 0.07f, 0.36f}, {0.2f, 0.07f, -0.47f});
  pose.tail = {{{0, 0, -0.16f}, {0, -0.16f, -0.3f}, {0, 0.02f, -0.44f}}};
  return pose;
}

/// On its hind legs.
CatPose Rearing() {
  // Keeps the tail and the turn of the head from Sitting.
  CatPose pose = Sitting();
  pose.hips = {0, 0.25f, -0.03f};
  pose.chest = {0, 0.47f, 0.01f};
  pose.head = {0, 0.745f, 0.04f};
  SetPaws(pose, {0.13f, 0.4f, 0.22f}, {0.14f, kSole, 0.03f});
  return pose;
}

CatPose Idle(float t) {
  CatPose pose = Sitting();
  Breathe(pose, t);
  Wag(pose, t / 2, 0.06f);
  // Two glances of different size, to opposite sides; the second also turns and lifts the head on
  // the next line, within the same times.
  Tilt(pose, 8 * During(t, 2, 3.8f, 0.45f) - 6 * During(t, 5.4f, 7.4f, 0.5f));
  pose.head_turn += Vec3(-6, 12, 0) * During(t, 5.4f, 7.4f, 0.5f);
  // One ear twitches twice in quick succession, the other once, much later.
  pose.ear_droop = 22.f * Vec2(Hop(t, 1.2f, 1.4f) + Hop(t, 1.45f, 1.65f), Hop(t, 4.6f, 4.85f));
  return pose;
}

// Gaits. `stride` counts strides; each leg runs `phases` of a stride ahead.

CatPose Stepping(float stride, std::array<float, kLegCount> phases, float reach, float lift) {
  CatPose pose = Standing();
  for (int leg = 0; leg < kLegCount; ++leg) {
    const float phase = stride + phases[leg];
    // The paw is lifted only while it swings forward, as a quarter turn ahead of the sine is its
    // speed. On the way back the lift is cut to 0, so the paw stays on the floor and seems to push
    // the cat along.
    pose.paws[leg] += Vec3(0, lift * std::max(Wave(phase + 0.25f), 0.f), reach * Wave(phase));
  }
  return pose;
}

CatPose Walk(float t) {
  const float stride = t / kWalkStride;
  // Four different phases, so no two paws land together.
  CatPose pose = Stepping(stride, {0, 0.5f, 0.3f, 0.8f}, 0.085f, 0.05f);
  pose.hips.x += 0.014f * Wave(stride);
  // The head bobs twice per stride and the hips sway once.
  pose.head.y += 0.008f * Wave(2 * stride);
  Tilt(pose, 3 * Wave(stride));
  Wag(pose, stride, 0.09f);
  return pose;
}

CatPose Trot(float t) {
  const float stride = t / kTrotStride;
  // Legs 0 and 3 step together, legs 1 and 2 half a stride later.
  CatPose pose = Stepping(stride, {0, 0.5f, 0.5f, 0}, 0.1f, 0.07f);
  // Given to hips and chest alike, so the back stays level while it bounces.
  const Vec3 bounce(0, 0.014f * Wave(2 * stride), 0);
  pose.hips += bounce;
  pose.chest += bounce;
  pose.head.y += 0.012f + 0.016f * Wave(2 * stride - 0.15f);

  pose.ear_droop = Vec2(5 * Wave(2 * stride - 0.4f));
  Tilt(pose, 4 * Wave(stride));
  Wag(pose, stride, 0.07f);
  return pose;
}

CatPose Run(float t) {
  const float stride = t / kRunStride;
  // The legs go in two close pairs half a stride apart, which makes bounds instead of steps.
  CatPose pose = Stepping(stride, {0, 0.08f, 0.5f, 0.56f}, 0.15f, 0.08f);
  // Adding 1 keeps the rise between 0 and 0.09, so the body never sinks below its standing height.
  pose.shift.y = 0.045f * (1 + Wave(stride + 0.05f));
  pose.hips += Vec3(0, -0.03f * Wave(stride + 0.25f), -0.025f * Wave(stride));
  // Opposite to the hips above, so that the back rocks.
  pose.chest.y += 0.03f * Wave(stride + 0.25f);
  pose.head += Vec3(0, -0.02f + 0.03f * Wave(stride + 0.15f), 0.04f);
  pose.head_turn.x -= 4 * Wave(stride + 0.1f);
  pose.ear_droop = Vec2(10 + 8 * Wave(stride - 0.2f));
  pose.tail = {{{0, 0.04f, -0.17f},
                {0, 0.14f + 0.06f * Wave(stride - 0.3f), -0.32f},
                {0, 0.27f + 0.09f * Wave(stride - 0.5f), -0.4f}}};
  return pose;
}

CatPose Eat(float t) {
  CatPose pose = Standing();
  // The clip of 1.6 seconds holds exactly 4 bites, 1 sway of the head and 2 wags, and so loops
  // without a jump.
  const float bite = Wave(t * 2.5f);
  pose.chest += Vec3(0, -0.055f, 0.04f);
  pose.head = {0, 0.37f + 0.022f * bite, 0.34f};
  pose.head_turn = {11 - 6 * bite, 0, 4 * Wave(t / 1.6f)};
  SetPaws(pose, {0.14f, kSole, 0.16f}, {0.115f, kSole, -0.22f});
  Wag(pose, t / 0.8f, 0.13f);
  pose.mood = CatMood::kHappy;
  return pose;
}

// The six rests.

CatPose BellyUp(float t) {
  CatPose pose = Rearing();
  const float wriggle = Wave(t / 1.3f);
  // The wriggle turns the upright cat about its own length first, and only then is it tipped onto
  // its back. The poses of head, paws and tail below are therefore given as if it stood upright.
  pose.tumble = FromEuler({-84, 0, 0}) * FromEuler({0, 13 * wriggle, 0});
  pose.shift = {0, 0.01f, 0.22f};
  pose.head.z += 0.06f;
  pose.head_turn.x = 24;
  Tilt(pose, 9 * wriggle);
  for (int leg = 0; leg < kLegCount; ++leg) {
    // Each leg paddles 0.3 of a turn after the one before.
    const float paddle = 0.04f * Wave(t * 1.5f + 0.3f * static_cast<float>(leg));
    pose.paws[leg] =
        Sided(leg, IsHind(leg) ? Vec3(0.2f, 0.1f + paddle, 0.19f) : Vec3(0.2f, 0.42f + paddle, 0.22f));
  }
  pose.tail = {{{0, -0.16f, 0}, {0, -0.3f, -0.02f}, {-0.1f, -0.42f, 0.04f}}};
  Wag(pose, t / 1.3f, 0.14f);
  pose.mood = t > 1 ? CatMood::kHappy : CatMood::kNormal;
  // Starts and ends seated. The cat is fully on its back from 0.65 to 3.85 seconds.
  return Blend(Sitting(), pose, During(t, 0.1f, 4.4f, 0.55f));
}

CatPose RollOver(float t) {
  CatPose pose = Lying();
  // Goes to 1 and back again, so the cat rolls over once and then returns. `tucked` is 0 at both
  // ends and 1 halfway through each roll, when the legs are drawn in.
  const float rolled = Rise(t, 0.5f, 1.6f) - Rise(t, 1.9f, 3), tucked = Hop(rolled, 0, 1);
  pose.head = glm::mix(pose.head, Vec3(0, 0.18f, 0.3f), tucked);
  for (int leg = 0; leg < kLegCount; ++leg) {
    Reach(pose, leg, IsHind(leg) ? Vec3(0.15f, -0.06f, -0.3f) : Vec3(0.14f, -0.07f, 0.05f), tucked);
  }
  pose.tumble = FromEuler({0, 0, -360 * rolled});
  // The root lifts the body early in the turn, before its side would meet the floor: at a tenth of
  // the roll `tucked` is 0.36 and the lift already 0.6 of its height.
  pose.shift = {0.3f * rolled, 0.09f * std::sqrt(tucked), 0};
  pose.ear_droop = Vec2(35 * tucked);
  pose.mood = t > 0.5f ? CatMood::kHappy : CatMood::kNormal;
  return pose;
}

CatPose ScratchClaws(float t) {
  CatPose pose = Standing();
  pose.hips = {0.02f * Wave(t * 2.5f), 0.34f, -0.2f};
  pose.chest = {0, 0.2f, 0.04f};
  pose.head = {0, 0.41f, 0.2f};

  for (const int leg : {kFrontLeft, kFrontRight}) {
    // A quarter turn either way sets the two front paws half a stroke apart.
    const float stroke = t * 2.5f + SideOf(leg) / 4;
    pose.paws[leg] = Sided(
        leg, {0.14f, 0.07f + 0.05f * std::max(Wave(stroke + 0.25f), 0.f), 0.33f + 0.08f * Wave(stroke)});
  }
  Tilt(pose, 5 * Wave(t * 2.5f));
  Wag(pose, t * 1.25f, 0.1f);
  pose.ear_droop = Vec2(12);
  return pose;
}

CatPose SitAndWash(float t) {
  // Breathing, tail and glances go on underneath; washing is only added on top.
  CatPose pose = Idle(t);
  const float washing = During(t, 0.7f, 3.3f, 0.35f), rub = t * 2.2f;
  // The two waves are a quarter turn apart, so the paw goes round in a small oval at the cheek.
  Reach(pose, kFrontRight, {0.17f + 0.02f * Wave(rub + 0.25f), 0.44f + 0.04f * Wave(rub), 0.29f}, washing);
  pose.head_turn += Vec3(4 * Wave(rub), 10, -14) * washing;
  if (washing > 0.5f) pose.mood = CatMood::kBlinking;
  return pose;
}

CatPose CurlUp(float t) {
  CatPose pose{.hips = {-0.13f, 0.185f, -0.14f},
               .chest = {0.1f, 0.17f, -0.06f},
               .head = {0.12f, 0.265f, 0.16f},
               .head_turn = {-14, -10, 14},
               .bend = -70};
  // Set one by one and not mirrored, because a curled body has no matching sides.
  pose.paws = {{{-0.06f, 0.07f, 0.25f}, {0.3f, 0.07f, 0.16f}, {-0.2f, 0.07f, 0.06f}, {-0.05f, 0.07f, 0}}};
  pose.tail = {{{-0.2f, -0.14f, 0.04f}, {-0.16f, -0.2f, 0.44f}, {0.12f, -0.17f, 0.5f}}};
  pose.ear_droop = Vec2(10 + 22 * Hop(t, 3, 3.25f), 10);
  pose.stretch += 0.028f * Wave(t / 2.2f);
  pose.mood = CatMood::kBlinking;
  return pose;
}

CatPose LieFlat(float t) {
  CatPose pose = Lying();
  const float dozing = During(t, 1.8f, 3.8f, 0.5f);
  Breathe(pose, t);
  pose.head.y -= 0.04f * dozing;
  pose.head_turn.z = 12 * dozing;
  pose.ear_droop = Vec2(16 * dozing);
  Wag(pose, t / 1.4f, 0.16f);
  if (dozing > 0.6f) pose.mood = CatMood::kBlinking;
  return pose;
}

// Answers to the player.

CatPose PerkUp(float t) {
  CatPose pose = Sitting();
  pose.shift.y = 0.07f * Hop(t, 0.15f, 0.45f);
  // Stretches in the air, then squashes from just before the landing at 0.45.
  pose.stretch += 0.05f * Hop(t, 0.15f, 0.45f) - 0.07f * Hop(t, 0.42f, 0.62f);
  pose.ear_droop = Vec2(-10 * Hop(t, 0.1f, 0.8f));
  return pose;
}

CatPose ShakeEars(float t) {
  CatPose pose = Sitting();
  const float shaking = During(t, 0, 0.9f, 0.2f);
  pose.head_turn.y = 16 * Wave(t * 4.5f) * shaking;
  Tilt(pose, 7 * Wave(t * 4.5f - 0.2f) * shaking);
  // The ears flap in turn: while one droops by 44 the other is at 0.
  pose.ear_droop = (22.f + Vec2(22, -22) * Wave(t * 4.5f - 0.3f)) * shaking;
  if (t < 0.85f) pose.mood = CatMood::kBlinking;
  return pose;
}

CatPose Nuzzle(float t) {
  CatPose pose = Sitting();
  // The clip lasts 1.65 seconds, one and a half swings, so the head is upright again when it ends.
  Tilt(pose, 15 * Wave(t / 1.1f));
  pose.head_turn.x = -10;
  pose.ear_droop = Vec2(24);
  Wag(pose, t * 1.5f, 0.1f);
  pose.mood = CatMood::kHappy;
  return pose;
}

CatPose Blush(float t) {
  CatPose pose = Sitting();
  const float shy = During(t, 0.05f, 1.6f, 0.25f);
  for (const int leg : {kFrontLeft, kFrontRight}) Reach(pose, leg, {0.2f, 0.41f, 0.25f}, shy);
  pose.stretch -= 0.12f * Hop(t, 0, 0.4f);
  pose.head_turn.y = 10 * Wave(t * 1.8f) * shy;
  pose.ear_droop = Vec2(18 * shy);
  pose.mood = CatMood::kHappy;
  return pose;
}

CatPose WavePaw(float t, int leg) {
  CatPose pose = Sitting();
  const float raised = During(t, 0, 1.4f, 0.25f);
  Reach(pose, leg, {0.3f + 0.045f * Wave(t * 3), 0.43f - 0.02f * Wave(t * 3), 0.22f}, raised);
  // The head leans away from the raised paw, whichever it is.
  Tilt(pose, 11 * SideOf(leg) * raised);
  Wag(pose, t * 1.5f, 0.08f);
  if (leg == kFrontLeft) pose.mood = CatMood::kHappy;
  return pose;
}

CatPose Beg(float t) {
  CatPose pose = Rearing();
  for (const int leg : {kFrontLeft, kFrontRight})
    pose.paws[leg] = Sided(leg, {0.21f, 0.53f + 0.055f * SideOf(leg) * Wave(t * 2.5f), 0.26f});
  Tilt(pose, 9 * Rise(t, 0.3f, 0.7f));
  Wag(pose, t * 1.5f, 0.1f);
  return pose;
}

CatPose Punch(float t) {
  CatPose pose = Sitting();
  // Two jabs, at their furthest at 0.41 and 0.73 seconds, both while the guard is fully up.
  const float guard = During(t, 0, 1.2f, 0.2f), jab = Hop(t, 0.3f, 0.52f) + Hop(t, 0.62f, 0.84f);
  // The inner mix goes from guard to strike, the outer one from the seated paw to that target.
  Reach(pose, kFrontRight, glm::mix(Vec3(0.25f, 0.38f, 0.17f), Vec3(0.1f, 0.42f, 0.46f), jab), guard);
  Lean(pose, {0, -0.015f * jab, 0.07f * jab - 0.03f * guard});
  pose.head_turn += Vec3(7, -9 * jab, 0) * guard;
  pose.ear_droop = Vec2(26 * guard);
  Wag(pose, t * 3, 0.09f);
  return pose;
}

// At the launcher.

CatPose Cheer(float t) {
  constexpr float kJumpSeconds = 0.7f;
  // Time starts again every 0.7 seconds, so the clip of 4.2 seconds holds six whole jumps. The cat
  // crouches first and leaves the floor at 0.14.
  const float jump = std::fmod(t, kJumpSeconds), height = Hop(jump, 0.14f, 0.66f);
  CatPose pose = Rearing();
  SetPaws(pose, {0.29f + 0.04f * height, 0.46f + 0.14f * height, 0.17f},
          {0.14f + 0.06f * height, kSole, 0.03f + 0.08f * height});
  pose.shift.y = 0.22f * height;
  pose.stretch += 0.05f * height - 0.13f * Hop(jump, 0, 0.2f);
  pose.ear_droop = Vec2(14 * (1 - height));
  // Half as fast as the jumps, so the head tips to the other side each time.
  Tilt(pose, 9 * Wave(t / kJumpSeconds / 2));
  Wag(pose, t * 2, 0.1f);
  pose.mood = CatMood::kHappy;
  return pose;
}

/// A swipe at the launcher, which stands at the cat's right paw.
CatPose Throw(float t) {
  CatPose pose = Sitting();
  // Up within 0.1 seconds, held until 0.22, and back at rest exactly when the clip ends at 0.45.
  const float swing = Rise(t, 0, 0.1f) - Rise(t, 0.22f, 0.45f);
  Reach(pose, kFrontRight, {0.36f, 0.36f + 0.17f * Rise(t, 0.03f, 0.18f), 0.17f}, swing);
  pose.head_turn += Vec3(-13, 15, 0) * swing;
  Tilt(pose, 8 * swing);
  pose.stretch += 0.06f * swing;
  Wag(pose, t * 2, 0.08f);
  return pose;
}

CatPose Sulk(float t) {
  CatPose pose = Sitting();
  Lean(pose, {0, -0.055f, 0.04f});
  pose.head_turn = {11, 8 * Wave(t / 1.8f), 0};
  pose.ear_droop = Vec2(48);
  // Assigned, not added, so the cat stays slightly squashed while it breathes.
  pose.stretch = 0.97f + 0.012f * Wave(t * 2.2f);
  pose.tail = {{{-0.16f, -0.06f, -0.06f}, {-0.34f, -0.06f, 0.02f}, {-0.44f, -0.05f, 0.2f}}};
  pose.mood = CatMood::kSad;
  return pose;
}

using enum CatMotion::Kind;

// Idle has to stay first, as CatMotions promises. A held motion's length must be a whole number of
// its cycles; for the three gaits it is one stride.
constexpr CatMotion kMotions[] = {
    {"Idle", kIdle, kIdleSeconds, Idle},
    {"Eat", kHeld, 1.6f, Eat},
    {"Run", kHeld, kRunStride, Run},
    {"Trot", kHeld, kTrotStride, Trot},
    {"Walk", kHeld, kWalkStride, Walk},
    {"Aomuke", kOnce, 4.4f, BellyUp},
    {"KoroL", kOnce, 3.4f, RollOver},
    {"Tume", kOnce, 2.8f, ScratchClaws},
    {"Suwari", kOnce, 3.8f, SitAndWash},
    {"Marul", kOnce, 5.5f, CurlUp},
    {"Fuse", kOnce, 4.4f, LieFlat},
    {"EnterIdle", kOnce, 0.8f, PerkUp},
    {"Ear", kOnce, 1, ShakeEars},
    {"Head", kOnce, 1.65f, Nuzzle},
    {"Head2", kOnce, 1.6f, Blush},
    {"LeftHand", kOnce, 1.4f, [](float t) { return WavePaw(t, kFrontLeft); }},
    {"Sit", kOnce, 1.6f, Beg},
    {"RightHand", kOnce, 1.4f, [](float t) { return WavePaw(t, kFrontRight); }},
    {"Punch", kOnce, 1.2f, Punch},
    {"Win", kOnce, 4.2f, Cheer},
    {"Throw", kOnce, 0.45f, Throw},
    {"Sulk", kOnce, 3.6f, Sulk},
};

}  // namespace

// The table lives as long as the program, so the span may be kept.
std::span<const CatMotion> CatMotions() {
  return kMotions;
}

}  // namespace orbly
