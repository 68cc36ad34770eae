/*
 * Derives view and projection matrices from the camera's node and settings, and maps between world
 * points and pixels. Both use HalfExtentAt, so what is drawn and what is picked agree.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/input.hpp"
#include "engine/scene/node.hpp"

namespace engine {

Mat4 Camera::View() const {
  // Moves the world by the negative position first, then undoes the rotation. The node's scale
  // plays no part.
  return glm::translate(glm::mat4_cast(glm::inverse(node().rotation())), -node().position());
}

Mat4 Camera::Projection() const {
  const Vec2 half = HalfExtentAt(nearPlane);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::HalfExtentAt(float distance) const {
  // In perspective, 60 degrees at distance 10 gives 10 * tan(30°), about 5.77; an orthographic
  // view is equally high at any distance.
  const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {height * screen::Size().x / screen::Size().y, height};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 seen = glm::inverse(node().rotation()) * (point - node().position());
  return {(Vec2(seen) / HalfExtentAt(seen.z) + 1.0f) / 2.0f * screen::Size(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const {
  const Vec2 across = (pixel / screen::Size() * 2.0f - 1.0f) * HalfExtentAt(distance);
  return node().position() + node().rotation() * Vec3(across, distance);
}

Ray Camera::ScreenRay(Vec2 pixel) const {
  // Orthographic rays all run parallel to the forward axis, while perspective rays fan out from
  // the node's position.
  const Vec3 direction = orthographic ? node().forward() : glm::normalize(ScreenToWorld(pixel, 1) - node().position());
  return {ScreenToWorld(pixel, nearPlane), direction};
}

}  // namespace engine
