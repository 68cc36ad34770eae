// Draws a draw list with OpenGL ES 3.0. Its context must be current from construction to destruction.
#pragma once

#include <memory>

#include "engine/render/bitmap.hpp"

namespace engine {
class DrawList;
}

namespace platform {

// In pixels, from the bottom left of the framebuffer.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// May outlive a runtime, and then keeps its textures. Links against libGLESv2.
class Renderer {
 public:
  // Throws when a shader does not compile.
  Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Into the window's framebuffer, which needs neither depth nor samples. What lies outside becomes side bars.
  void Draw(const engine::DrawList& list, const Viewport& viewport);
  // Into a framebuffer of its own, of the list's screen size, so the window's size does not matter.
  engine::Bitmap Capture(const engine::DrawList& list);
  // The same without reading the pixels back; returns once the drawing is done. For benchmarks.
  void DrawOffscreen(const engine::DrawList& list);
  // Whether the last frame was drawn while its view moved, in the lighter way that motion hides. The same list drawn
  // again then shows the still picture, which the screen should be given once the view rests.
  bool OwesStillFrame() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace platform
