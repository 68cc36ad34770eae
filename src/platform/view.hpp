// Where the portrait picture sits in a window of any shape; the rest of the window is bars.
#pragma once

#include <glm/vec2.hpp>

#include "engine/math/math.hpp"
#include "platform/gl/renderer.hpp"

namespace platform {

class View {
 public:
  explicit View(glm::ivec2 windowPixels);

  glm::ivec2 window() const { return _window; }
  const Viewport& viewport() const { return _viewport; }
  engine::Vec2 size() const { return {_viewport.width, _viewport.height}; }

  // The window counts pixels from its top left, the engine from the bottom left of the picture.
  engine::Vec2 ToScreen(engine::Vec2 windowPixel) const;
  engine::Vec2 ToWindow(engine::Vec2 screenPixel) const;

 private:
  glm::ivec2 _window;
  Viewport _viewport;
};

}  // namespace platform
