/*
 * Fits a portrait picture into the window once, at construction; both conversions then work from
 * that stored rectangle.
 */
#include "platform/view.hpp"

#include <algorithm>

namespace platform {
namespace {

// The picture is from 16 to 20 high for every 9 wide.
constexpr int kWidthUnits = 9;
constexpr int kLeastHeightUnits = 16;
constexpr int kMostHeightUnits = 20;

}  // namespace

// Width is settled first because height depends on it: a 900 by 2400 window gives 900 by 2000,
// with 200 left below. The floor of 1 keeps a zero-sized window from giving an empty viewport.
View::View(glm::ivec2 windowPixels) : _window(windowPixels) {
  const int width = std::max(1, std::min(_window.x, _window.y * kWidthUnits / kLeastHeightUnits));
  const int height = std::max(1, std::min(_window.y, width * kMostHeightUnits / kWidthUnits));
  _viewport = {(_window.x - width) / 2, (_window.y - height) / 2, width, height};
}

engine::Vec2 View::ToScreen(engine::Vec2 windowPixel) const {
  return engine::Vec2(-_viewport.x, _window.y - _viewport.y) + windowPixel * engine::Vec2(1, -1);
}

// Undoes `ToScreen` exactly, so change the two together.
engine::Vec2 View::ToWindow(engine::Vec2 screenPixel) const {
  return engine::Vec2(_viewport.x, _window.y - _viewport.y) + screenPixel * engine::Vec2(1, -1);
}

}  // namespace platform
