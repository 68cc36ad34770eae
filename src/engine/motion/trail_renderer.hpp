// A ribbon that follows its node and fades behind it.
#pragma once

#include <deque>

#include "engine/render/line_renderer.hpp"

namespace engine {

class TrailRenderer : public Drawable {
 public:
  // How long a point stays, in seconds; 0 shows nothing.
  float time = 0.2f;
  // The first point is the node's end.
  RibbonLook look{.width = 0.5f, .endWidth = 0.2f, .endAlpha = 0};
  Color color = kWhite;

  void Clear() { _marks.clear(); }
  int pointCount() const { return static_cast<int>(_marks.size()); }
  void Draw(Painter& painter) override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnLateUpdate() override;
  void OnDisable() override { Clear(); }

  std::deque<Mark> _marks;
};

}  // namespace engine
