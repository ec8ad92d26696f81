/*
 * Turns Euler angles into quaternions and back, and supplies blending, normalising, stepping and
 * box transforms.
 */
#include "platform/base/math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace orbly {
namespace {

constexpr float kShortestDirection = 1e-5f;

float PositiveDegrees(float radians) {
  // So -90 becomes 270, while -0.0005 becomes 0.
  const float degrees = Degrees(radians);
  // Rounding noise just below zero must read as 0, not as almost 360.
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
         glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) * AboutZ(degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Matrices in glm are indexed by column, then row, so this is minus the y of the turned z axis.
  // The clamp keeps rounding from pushing asin into NaN.
  const float pitch_sine = std::clamp(-m[2][1], -1.f, 1.f);
  // The arcsine covers only -90 to 90, so (120, 0, 0) comes back as (60, 180, 180), which is the
  // same rotation.
  const float pitch = PositiveDegrees(std::asin(pitch_sine));
  // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
  if (std::abs(pitch_sine) > 0.99999f) return {pitch, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, PositiveDegrees(std::atan2(m[2][0], m[2][2])),
          PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AboutZ(float degrees) {
  return glm::angleAxis(Radians(degrees), Vec3(0, 0, 1));
}

Quat Blend(Quat from, Quat to, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // A quaternion and its negative are the same rotation; a negative dot product means that
  // blending as given would go the long way round.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) {
  return Vec2(Normalized(Vec3(v, 0)));
}

float MoveTowards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + std::copysign(max_step, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
  return glm::distance(from, to) <= max_step ? to : from + Normalized(to - from) * max_step;
}

Bounds Bounds::Transformed(const Mat4& transform) const {
  const Vec3 centre(transform * Vec4(Centre(), 1));
  const Vec3 half = Size() / 2.f;
  // Adds up how far the half sides reach along each axis: half sides (2, 1, 0) turned 90 degrees
  // about z reach (1, 2, 0).
  const Vec3 reach = glm::abs(Vec3(transform[0])) * half.x + glm::abs(Vec3(transform[1])) * half.y +
                     glm::abs(Vec3(transform[2])) * half.z;
  return {centre - reach, centre + reach};
}

}  // namespace orbly
