/*
 * Converts between Euler angles and quaternions and compares angles. Wrap360 brings every angle
 * that leaves ToEuler, and the difference inside DeltaAngle, into one turn.
 */
#include "engine/math/math.hpp"

#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle plus 360 can round to exactly 360 as a float, which would break the
  // half-open range.
  return wrapped >= 360 ? 0 : wrapped;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 angles{std::atan2(-m[2].y, level), 0, 0};
  // Looking straight up or down, y and z turn about the same axis; y takes it all.
  if (level < 1e-4f) {
    angles.y = std::atan2(-m[0].z, m[0].x);
  } else {
    angles.y = std::atan2(m[2].x, m[2].z);
    angles.z = std::atan2(m[0].y, m[1].y);
  }
  angles = glm::degrees(angles);
  return {Wrap360(angles.x), Wrap360(angles.y), Wrap360(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float kTiny = 1e-6f;
  if (glm::length(forward) < kTiny) return kNoRotation;
  const Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // When `up` is parallel to `forward` the cross product vanishes, so another axis that is not
  // parallel to `z` steps in.
  if (glm::length(x) < kTiny) x = glm::cross(std::abs(z.z) < 0.9f ? kForward : kUp, z);
  x = glm::normalize(x);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float DeltaAngle(float from, float to) {
  const float turn = Wrap360(to - from);
  // From 350 to 10 is -340, wrapped to 20; from 10 to 350 is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

}  // namespace engine
