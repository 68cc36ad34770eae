// Turns SDL's mouse, finger and keyboard events into the engine's input. The mouse is the first touch.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/scene/input.hpp"

union SDL_Event;

namespace platform {

class View;

class InputTranslator {
 public:
  // `points` is the window's size in the mouse's units.
  void Translate(const SDL_Event& event, const View& view, engine::Vec2 points);
  // For when the engine has cancelled its touches: what is still held down no longer counts.
  void ForgetTouches() { _pointers = {}; }

 private:
  static constexpr int kMostTouches = 5;

  void PushTouch(std::int64_t pointer, engine::TouchPhase phase, engine::Vec2 position);

  // By touch id.
  std::array<std::optional<std::int64_t>, kMostTouches> _pointers;
};

}  // namespace platform
