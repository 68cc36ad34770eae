/*
 * Turns a list of points into a flat ribbon of triangles that faces the viewer. LineRenderer
 * brings its points into world space, JointsOf gives each a sideways direction and a running
 * length, and DrawRibbon spans two triangles over each stretch, fading width and alpha along the
 * way.
 */
#include "engine/render/line_renderer.hpp"

#include <utility>

#include "engine/render/atlas.hpp"

namespace engine {
namespace {

// Steps that look shorter than this are skipped, which also keeps the division by the length away
// from zero.
constexpr float kShortest = 1e-4f;
// The stroke picture is half covered at this share of its height.
constexpr float kStrokeCore = 0.72f;

struct Joint {
  Vec3 centre;
  Vec3 side{0};
  float distance = 0;
};

// Lengths and directions are taken as the viewer sees them, so a point straight behind the last adds nothing.
std::vector<Joint> JointsOf(std::span<const Vec3> points, Vec3 viewDirection) {
  // Needs at least one point; the caller has checked for two.
  std::vector<Joint> joints{{points.front()}};
  for (const Vec3 point : points.subspan(1)) {
    // Measured from the last joint kept, so that many tiny steps add up instead of vanishing.
    const Vec3 across = glm::cross(viewDirection, point - joints.back().centre);
    const float length = glm::length(across);
    if (length < kShortest) continue;
    const Vec3 side = across / length;
    const Vec3 mitre = joints.back().side + side;
    // The first joint has no side yet, so the sum is just the new one. When the path doubles back
    // the two cancel out, and the new side is taken.
    joints.back().side = glm::length(mitre) > kShortest ? glm::normalize(mitre) : side;
    joints.push_back({point, side, joints.back().distance + length});
  }
  return joints;
}

}  // namespace

void DrawRibbon(Painter& painter, std::span<const Vec3> worldPoints, const RibbonLook& look, Color color) {
  if (worldPoints.size() < 2) return;
  const std::vector<Joint> joints = JointsOf(worldPoints, painter.viewDirection());
  const float length = joints.back().distance;
  const float repeat = look.repeatLength > 0 ? look.repeatLength : length;
  // The plain stroke is drawn wider so that its half covered edge falls on the asked width: 0.1
  // gives 0.05 / 0.72, about 0.069 each way.
  const float halfWidth = look.width / 2 / (look.picture ? 1 : kStrokeCore);

  std::vector<PaintVertex> vertices;
  int lap = 0;
  for (std::size_t i = 1; i < joints.size(); ++i) {
    const Joint& from = joints[i - 1];
    const Joint& to = joints[i];
    const auto vertexAt = [&](float distance, float v) {
      const float t = (distance - from.distance) / (to.distance - from.distance);
      const float reach = halfWidth * Lerp(1.0f, look.endWidth, distance / length) * (2 * v - 1);
      return PaintVertex{Lerp(from.centre, to.centre, t) + Lerp(from.side, to.side, t) * reach,
                         {distance / repeat - static_cast<float>(lap), v},
                         color.WithAlpha(color.a * Lerp(1.0f, look.endAlpha, distance / length))};
    };
    // A stretch is cut wherever the picture starts again.
    for (float start = from.distance; start < to.distance;) {
      // With a repeat of 2, a stretch from 0 to 5 is cut at 2 and 4, and the last piece ends at 5
      // / 2 - 2 = 0.5 of the picture.
      const float lapEnd = static_cast<float>(lap + 1) * repeat;
      const float end = std::min(to.distance, lapEnd);
      vertices.insert(vertices.end(), {vertexAt(start, 0), vertexAt(start, 1), vertexAt(end, 1), vertexAt(start, 0),
                                       vertexAt(end, 1), vertexAt(end, 0)});
      // Raised only after the vertices are made, so the lap's end reads the picture at 1 and not
      // at 0.
      if (end == lapEnd) ++lap;
      start = end;
    }
  }
  // The points are in world space already, so the node's matrix must not apply again; it is put
  // back for the caller.
  const Mat4 local = std::exchange(painter.transform, Mat4(1));
  painter.Triangles(look.picture ? look.picture : atlas::Stroke(), vertices, look.blend);
  painter.transform = local;
}

void LineRenderer::Draw(Painter& painter) {
  std::vector<Vec3> path = points;
  if (!worldSpace) {
    for (Vec3& point : path) point = TransformPoint(painter.transform, point);
  }
  DrawRibbon(painter, path, look, color);
}

}  // namespace engine
