#pragma once

#include <array>

#include "platform/base/math.h"

namespace orbly {

// Every part of a cat is modelled about its own origin, and its bones carry it to where a pose wants it.
// The cat stands on y = 0 and faces +z, so its right is +x.

enum CatLeg { kFrontLeft, kFrontRight, kHindLeft, kHindRight, kLegCount };

constexpr bool IsHind(int leg) {
  return leg >= kHindLeft;
}
/// -1 for a left leg or ear (the even ones), 1 for a right one.
constexpr float SideOf(int limb) {
  return limb % 2 == 0 ? -1.f : 1.f;
}

inline constexpr int kTailBoneCount = 8;

enum CatBone {
  kHipsBone,
  kChestBone,
  kNeckBone,
  kHeadBone,
  kShadowBone,
  kFirstEarBone,
  kFirstLegBone = kFirstEarBone + 2,
  kFirstPawBone = kFirstLegBone + int{kLegCount},
  kFirstTailBone = kFirstPawBone + int{kLegCount},
  kCatBoneCount = kFirstTailBone + kTailBoneCount,
};

inline constexpr float kSpineLength = 0.26f;  ///< The torso is modelled from the hips along +z.
inline constexpr float kLegLength = 0.2f;     ///< A leg is modelled from its joint along -y.
inline constexpr float kTailLength = 0.5f;    ///< The tail is modelled from its root along +y.

enum class CatMood { kNormal, kBlinking, kHappy, kSad };

/// Where the parts of a cat are at one moment. Limbs stretch to reach their points.
struct CatPose {
  Vec3 hips{0}, chest{0}, head{0};
  Vec3 head_turn{0};  ///< Degrees: nodding down, looking to its right, tilting to its left.
  float bend = 0;     ///< Degrees by which the spine curves to its right.
  std::array<Vec3, kLegCount> paws{};
  std::array<Vec3, 3> tail{};  ///< The two handles and the tip of a curve from the tail's root.
  Vec2 ear_droop{0};           ///< Degrees outward, left and right.

  // The whole cat.
  Vec3 shift{0};
  Quat tumble{1, 0, 0, 0};  ///< About the middle of the body.
  float stretch = 1;        ///< Taller and thinner above 1, squashed below.
  CatMood mood = CatMood::kNormal;
};

CatPose Blend(const CatPose& from, const CatPose& to, float share);

using CatBones = std::array<Mat4, kCatBoneCount>;

CatBones BonesFor(const CatPose& pose);

}  // namespace orbly
