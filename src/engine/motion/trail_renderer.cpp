/*
 * Records where the node has been, newest mark first, drops marks older than `time` and draws the
 * rest as a ribbon.
 */
#include "engine/motion/trail_renderer.hpp"

#include "engine/scene/clock.hpp"
#include "engine/scene/node.hpp"

namespace engine {

void TrailRenderer::OnLateUpdate() {
  const double now = clocks::Time();
  const Vec3 here = node().position();
  while (!_marks.empty() && now - _marks.back().time > time) _marks.pop_back();
  if (time <= 0) return;
  // A resting node renews its newest mark instead of piling up equal ones, while the older marks
  // run out.
  if (!_marks.empty() && _marks.front().position == here) _marks.pop_front();
  _marks.push_front({here, now});
}

void TrailRenderer::Draw(Painter& painter) {
  if (_marks.size() < 2) return;
  std::vector<Vec3> points;
  for (const Mark& mark : _marks) points.push_back(mark.position);
  DrawRibbon(painter, points, look, color);
}

}  // namespace engine
