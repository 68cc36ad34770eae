#include "engine/render/frame_gate.hpp"

#include <utility>

namespace engine {

bool FrameGate::Pass() {
  DrawFrame(_next);
  const bool changed = std::exchange(_stale, false) || !_next.ShowsSameAs(_shown);
  if (changed) {
    std::swap(_shown, _next);
    ++_passed;
  }
  // Holds no mesh past its last frame; the memory stays for the next list.
  _next.Clear();
  return changed;
}

}  // namespace engine
