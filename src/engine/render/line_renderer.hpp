// A ribbon through a list of points that always faces the viewer.
#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.hpp"
#include "engine/render/painter.hpp"

namespace engine {

struct RibbonLook {
  // Runs left to right along the ribbon. Without one the ribbon is plain, with smooth edges.
  Picture picture;
  // The picture repeats after this length; 0 stretches it over the whole ribbon.
  float repeatLength = 0;
  // In world units, whatever the node's scale.
  float width = 0.1f;
  // The width and the alpha at the last point, as shares of those at the first.
  float endWidth = 1;
  float endAlpha = 1;
  Blend blend = Blend::Normal;
};

void DrawRibbon(Painter& painter, std::span<const Vec3> worldPoints, const RibbonLook& look, Color color);

class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> points;
  // Otherwise the points are in the node's space.
  bool worldSpace = true;
  RibbonLook look;
  Color color = kWhite;

  void Draw(Painter& painter) override;
};

}  // namespace engine
