/*
 * Opens the window with its OpenGL ES 3.0 context, either on the desktop or offscreen, and shuts
 * SDL down with it. The constructor works in a fixed order: hints, then SDL, then context
 * attributes, then window and context, as each step reads what was set before it. Any of these
 * failing ends in an exception that carries SDL's reason.
 */
#include "platform/sdl/window.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/render/bitmap.hpp"

namespace platform {
namespace {

constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr glm::ivec2 kFallbackSize{540, 960};
constexpr int kPercentOfDesktop = 90;

// A portrait window of 9 to 16 at 90 percent of the usable height, no wider than the desktop. On
// 1920 by 1080 the height is 972 and the width 546.
glm::ivec2 SizeFittingDesktop() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackSize;
  const int height = desktop.h * kPercentOfDesktop / 100;
  return {std::min(desktop.w, height * kFallbackSize.x / kFallbackSize.y), height};
}

void SetHints(Window::Kind kind) {
  if (kind == Window::Kind::Offscreen) {
    // Override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM alone, instead of having SDL turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return;
  }
  // Left to itself, SDL would answer a missing display with an invisible window.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_APP_NAME, "Tilebelt");
  // Otherwise a finger would also arrive as a mouse, and the input translator would count two
  // touches.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace

Window::Window(Kind kind, std::optional<glm::ivec2> size) {
  SetHints(kind);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The window's own framebuffer asks for no depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const glm::ivec2 points = size ? *size : SizeFittingDesktop();
  _window = SDL_CreateWindow("Tilebelt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) Fail("OpenGL ES 3.0 is not available");
  SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
  // Has `Present` wait for the display's refresh where the driver allows it.
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  // The context goes before its window, and both before SDL itself.
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_Quit();
}

// The message is put together first, while SDL still holds its error. SDL is shut down here
// because a constructor that throws does not run the destructor.
void Window::Fail(const char* problem) {
  const std::string message = fmt::format("{} ({})", problem, SDL_GetError());
  SDL_Quit();
  throw std::runtime_error(message);
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size{};
  // In pixels, which can be more than the points of `PointSize` on a dense display.
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::PointSize() const {
  glm::ivec2 size{};
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

void Window::SetIcon(const engine::Bitmap& icon) {
  constexpr int kBytesPerPixel = 4;
  // A copy, because SDL wants writable pixels. The surface only points into it, so it must outlive
  // the surface; a row of 64 pixels takes 256 bytes.
  auto pixels = icon.pixels;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 8 * kBytesPerPixel,
                                                            icon.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace platform
