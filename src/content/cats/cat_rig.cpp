/*
 * Turns a pose into one matrix per bone, and mixes two poses. Hips and chest are placed first,
 * because head, legs and tail are worked out from them or from the pose's points around them.
 * Tumble, shift and stretch are then applied to the whole body, and the shadow is laid under the
 * result.
 */
#include "content/cats/cat_rig.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace orbly {
namespace {

constexpr Vec3 kUp(0, 1, 0);
constexpr Vec3 kTumblePivot(0, 0.2f, 0);
constexpr Vec3 kEarRoot(0.19f, 0.165f, -0.01f);
constexpr float kEarSplay = 24;
constexpr Vec3 kShoulder(0.108f, -0.04f, -0.025f);
constexpr Vec3 kHipJoint(0.115f, -0.035f, -0.02f);
constexpr Vec3 kTailRoot(0, 0.06f, -0.13f);
constexpr float kNeckBelowHead = 0.232f;
constexpr Vec3 kFloorClearance(0, 0.022f, 0);  // Room for the outline under the paws.

/// Carries the point `modelled` to `position`, turned by `rotation`.
Mat4 Carry(Vec3 modelled, Vec3 position, Quat rotation) {
  // Read from the right: the modelled point goes to the origin, is turned there, and is then moved
  // into place.
  return glm::translate(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), -modelled);
}

// Neither vector may be zero, since both are normalized.
Quat ShortestTurn(Vec3 from, Vec3 to) {
  return Quat(glm::normalize(from), glm::normalize(to));
}

void PlaceHead(const CatPose& pose, CatBones& bones) {
  const Quat turn = FromEuler(pose.head_turn);
  bones[kHeadBone] = Carry({}, pose.head, turn);
  for (int ear = 0; ear < 2; ++ear) {
    const float side = SideOf(ear), droop = pose.ear_droop[ear];
    const Quat splay = FromEuler({0, side * (12 + droop * 0.4f), -side * (kEarSplay + droop)});
    bones[kFirstEarBone + ear] = bones[kHeadBone] * Carry({}, kEarRoot * Vec3(side, 1, 1), splay);
  }
  // Head and chest must not coincide, as the line between them gives the neck its direction.
  const Vec3 neck_axis = glm::normalize(pose.head - pose.chest);
  bones[kNeckBone] = Carry({}, pose.head - neck_axis * kNeckBelowHead, ShortestTurn(kUp, neck_axis));
}

void PlaceLeg(int leg, Vec3 paw, CatBones& bones) {
  // Shoulders are measured from the chest joint, which lies kSpineLength in front of the hips in
  // the model.
  const Vec3 modelled = IsHind(leg) ? kHipJoint : kShoulder + Vec3(0, 0, kSpineLength);
  const Vec3 joint =
      bones[IsHind(leg) ? kHipsBone : kChestBone] * Vec4(modelled * Vec3(SideOf(leg), 1, 1), 1);
  const Quat aim = ShortestTurn(-kUp, paw - joint);
  bones[kFirstLegBone + leg] = Carry({}, joint, aim);
  // Under a steep leg the paw lies flat; otherwise it shows its pads.
  const float planted = glm::smoothstep(0.55f, 0.8f, glm::normalize(joint - paw).y);
  // Puts the modelled foot exactly on the paw's position. Leg and paw bones may drift apart or
  // overlap, and the skin between them takes up the difference.
  bones[kFirstPawBone + leg] = Carry(-kUp * kLegLength, paw, glm::slerp(aim, kNoRotation, planted));
}

void PlaceTail(const CatPose& pose, CatBones& bones) {
  const Vec3 root = bones[kHipsBone] * Vec4(kTailRoot, 1);
  const auto [a, b, tip] = pose.tail;
  Quat aim(1, 0, 0, 0);
  for (int bone = 0; bone < kTailBoneCount; ++bone) {
    const float t = static_cast<float>(bone) / (kTailBoneCount - 1), s = 1 - t;
    // A cubic Bézier curve whose first point is the root itself, hence only three terms.
    const Vec3 point = 3 * s * s * t * a + 3 * s * t * t * b + t * t * t * tip;
    // Turns the previous bone's aim onto the curve's direction here, so the tail bends from bone
    // to bone without sudden twists. At the root that direction is `a`, which must not be zero.
    aim = ShortestTurn(aim * kUp, s * s * a + 2 * s * t * (b - a) + t * t * (tip - b)) * aim;
    bones[kFirstTailBone + bone] = Carry(kUp * kTailLength * t, root + point, aim);
  }
}

/// The shadow stays on the floor under the body, and shrinks when the cat leaves the ground.
Mat4 ShadowUnder(const CatBones& bones, float lift) {
  const Vec3 hips = bones[kHipsBone][3], head = bones[kHeadBone][3];
  const Vec3 middle = glm::mix(hips, head, 0.45f);
  const Vec3 size = Vec3(1 + std::abs(head.x - hips.x), 1, 1 + std::abs(head.z - hips.z) * 1.3f);
  // A lift of 0.22 shrinks the shadow to 1 / 1.22, about 0.82.
  return glm::scale(glm::translate(Mat4(1), Vec3(middle.x, 0, middle.z)), size / (1 + std::max(lift, 0.f)));
}

}  // namespace

CatPose Blend(const CatPose& from, const CatPose& to, float share) {
  CatPose pose;
  for (const auto point :
       {&CatPose::hips, &CatPose::chest, &CatPose::head, &CatPose::head_turn, &CatPose::shift}) {
    pose.*point = glm::mix(from.*point, to.*point, share);
  }
  for (int leg = 0; leg < kLegCount; ++leg) pose.paws[leg] = glm::mix(from.paws[leg], to.paws[leg], share);
  for (std::size_t i = 0; i < pose.tail.size(); ++i) pose.tail[i] = glm::mix(from.tail[i], to.tail[i], share);
  pose.bend = std::lerp(from.bend, to.bend, share);
  pose.ear_droop = glm::mix(from.ear_droop, to.ear_droop, share);
  pose.tumble = glm::slerp(from.tumble, to.tumble, share);
  pose.stretch = std::lerp(from.stretch, to.stretch, share);
  // Moods cannot be mixed, so the face changes halfway.
  pose.mood = share < 0.5f ? from.mood : to.mood;
  return pose;
}

CatBones BonesFor(const CatPose& pose) {
  CatBones bones;
  const Quat spine = ShortestTurn({0, 0, 1}, pose.chest - pose.hips);
  // Hips and chest each take half of the bend, in opposite directions.
  bones[kHipsBone] = Carry({}, pose.hips, spine * FromEuler({0, -pose.bend / 2, 0}));
  bones[kChestBone] = Carry({0, 0, kSpineLength}, pose.chest, spine * FromEuler({0, pose.bend / 2, 0}));
  PlaceHead(pose, bones);
  for (int leg = 0; leg < kLegCount; ++leg) PlaceLeg(leg, pose.paws[leg], bones);
  PlaceTail(pose, bones);
  // Only fills the slot for the loop below; the real shadow replaces it afterwards.
  bones[kShadowBone] = Mat4(1);

  // Keeps the volume: a cat stretched to 1.05 is about 0.976 as wide. The stretch must be above 0.
  const float girth = 1 / std::sqrt(pose.stretch);
  const Mat4 whole = glm::scale(Mat4(1), Vec3(girth, pose.stretch, girth)) *
                     Carry(kTumblePivot, kTumblePivot + pose.shift + kFloorClearance, pose.tumble);
  for (Mat4& bone : bones) bone = whole * bone;
  // Has to follow the loop, as it reads the final places of hips and head and must not be tumbled
  // itself.
  bones[kShadowBone] = ShadowUnder(bones, pose.shift.y);
  return bones;
}

}  // namespace orbly
