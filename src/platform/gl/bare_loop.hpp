// The plainest frame that the renderer's budgets are measured against: a cleared screen, 2,400 small lit triangles
// with depth, and four textured full-screen passes blended over them. What it costs is what the rasteriser costs, with
// nothing of ours around it.
#pragma once

#include <memory>

#include "engine/math/math.hpp"

namespace platform {

// Needs a current context from construction to destruction.
class BareLoop {
 public:
  explicit BareLoop(glm::ivec2 size);
  BareLoop(const BareLoop&) = delete;
  BareLoop& operator=(const BareLoop&) = delete;
  ~BareLoop();

  // Returns once the frame is drawn.
  void DrawFrame();

  static constexpr int kTriangles = 2400;
  static constexpr int kPasses = 4;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace platform
