// Vectors, rotations and boxes. Space is left-handed: x right, y up, z forward; angles are degrees.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Blends with `t` held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest signed turn between two angles.
float DeltaAngle(float from, float to);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

struct Box2 {
  Vec2 min{0};
  Vec2 max{0};

  static Box2 Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Box2 Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Box2 Grown(float margin) const { return Grown(Vec2(margin)); }
  Box2 Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  Box2 Intersection(const Box2& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Box2&) const = default;
};

// Distances inward from the four sides of a rectangle.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Symmetric(float x, float y) { return {x, y, x, y}; }
  Box2 Shrink(const Box2& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;
};

}  // namespace engine
