// Lets through only the frames that would show something new, so that a still screen is neither drawn nor presented.
// It decides from the draw list alone, without a graphics device.
#pragma once

#include <cstdint>

#include "engine/render/draw_list.hpp"

namespace engine {

class FrameGate {
 public:
  // Builds what the cameras and canvases show now. When that differs from the picture last let through, or a redraw
  // was asked for, it becomes `shown()` and the answer is yes: draw and present it.
  bool Pass();
  // The picture last let through: what the screen shows.
  const DrawList& shown() const { return _shown; }
  // Lets the next frame through whatever it shows, for when the screen has lost its picture or changed its shape.
  void Redraw() { _stale = true; }
  std::int64_t passedCount() const { return _passed; }

 private:
  DrawList _shown;
  DrawList _next;
  bool _stale = true;
  std::int64_t _passed = 0;
};

}  // namespace engine
