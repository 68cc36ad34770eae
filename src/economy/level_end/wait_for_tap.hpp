// A pause of the end-level sequence that a tap anywhere cuts short.
#pragma once

#include <limits>

#include "core/prelude.hpp"
#include "engine/scene/clock.hpp"
#include "engine/scene/input.hpp"

namespace game {

// A tap is the end of the first touch.
inline bool MobileInput() {
  const auto touches = input::Touches();
  return !touches.empty() && touches.front().phase == TouchPhase::Ended;
}

// `WaitForTap wait{.seconds = 1}; co_await wait.Run(); if (wait.tapped) ...`
struct WaitForTap {
  float seconds = std::numeric_limits<float>::infinity();
  // Taps during this first part do not count.
  float deafSeconds = 0;
  bool tapped = false;

  // Starts with the next frame, so that one tap never ends two waits.
  Routine Run() {
    for (float elapsed = 0; elapsed < seconds && !tapped;) {
      co_await NextFrame();
      elapsed += clocks::Delta();
      tapped = elapsed > deafSeconds && MobileInput();
    }
  }
};

}  // namespace game
