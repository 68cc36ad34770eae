// The SDL window and its OpenGL ES 3.0 context, which is current for as long as the window lives.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>

struct SDL_Window;

namespace engine {
struct Bitmap;
}

namespace platform {

class Window {
 public:
  // An offscreen one needs no display.
  enum class Kind { Desktop, Offscreen };

  // Without a size it fits the desktop. Throws when there is no display or no GL.
  explicit Window(Kind kind, std::optional<glm::ivec2> size = std::nullopt);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  glm::ivec2 PixelSize() const;
  // What the mouse is measured in: fewer than pixels on a dense display.
  glm::ivec2 PointSize() const;
  void SetIcon(const engine::Bitmap& icon);
  void Present();

 private:
  [[noreturn]] void Fail(const char* problem);

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
};

}  // namespace platform
