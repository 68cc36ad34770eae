// Looks along its node's forward axis and draws, over the whole screen, whatever is not under a canvas.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Camera : public Component {
 public:
  // Set by the scene that builds it.
  static inline Ref<Camera> main;

  bool orthographic = true;
  // Half the height of the view, in world units.
  float orthographicSize = 5;
  // Vertical, in degrees.
  float fieldOfView = 60;
  float nearPlane = 0.3f;
  float farPlane = 1000;
  // On the scale that canvases use too.
  int order = 0;
  // A bit for each node layer that is drawn.
  std::uint32_t layerMask = ~0U;
  // Without one, the camera draws over what came before.
  std::optional<Color> background;

  Mat4 View() const;
  Mat4 Projection() const;

  // x and y are pixels from the bottom left; z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 pixel, float distance) const;
  // Starts on the near plane.
  Ray ScreenRay(Vec2 pixel) const;

 private:
  Vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
