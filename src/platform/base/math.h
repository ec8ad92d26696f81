#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <cstdint>

namespace orbly {

// Axes are left-handed: x right, y up, z away from the viewer. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline const Quat kNoRotation{1, 0, 0, 0};

/// The area that every display shows whole, in world units, centred on the origin.
inline constexpr float kDesignWidth = 480;
inline constexpr float kDesignHeight = 800;

constexpr float Radians(float degrees) {
  return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
  return radians * (180 / kPi);
}

/// The rotation that turns about z, then about x, then about y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler; each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
/// A turn in the plane of the screen, anticlockwise for a positive angle.
Quat AboutZ(float degrees);
/// The normalised linear blend along the shorter way; `t` is clamped to 0..1.
Quat Blend(Quat from, Quat to, float t);
/// The direction of `v`, or zero when it is too short to have one.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
/// Moves by at most `max_step` and never overshoots.
float MoveTowards(float from, float to, float max_step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step);

/// Red, green, blue and straight alpha, each 0..1.
using Color = glm::vec4;
inline const Color kWhite{1, 1, 1, 1};

/// A colour written as 0xRRGGBB.
inline Color Rgb(std::uint32_t hex, float alpha = 1) {
  return {static_cast<float>(hex >> 16 & 0xff) / 255, static_cast<float>(hex >> 8 & 0xff) / 255,
          static_cast<float>(hex & 0xff) / 255, alpha};
}

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 Size() const { return max - min; }
  Vec3 Centre() const { return (min + max) / 2.f; }
  /// The smallest axis-aligned box around this one after `transform`.
  Bounds Transformed(const Mat4& transform) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  ///< Of unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace orbly
