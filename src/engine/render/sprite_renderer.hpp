// A picture in the world, lying in its node's xy plane and seen from both sides.
#pragma once

#include <optional>

#include "engine/render/drawable.hpp"
#include "engine/render/painter.hpp"

namespace engine {

class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() = default;
  SpriteRenderer(Picture shown, Vec2 worldSize, int order = 0) : picture(shown), size(worldSize) {
    sortingOrder = order;
  }

  // Without one, nothing is drawn unless `solid` is set.
  Picture picture;
  bool solid = false;
  Color color = kWhite;
  // Makes a vertical gradient, faded by the alpha of `color`.
  std::optional<Color> bottomColor;
  Blend blend = Blend::Normal;
  // In the node's units.
  Vec2 size{1, 1};
  // The point of the picture that sits on the node, from 0 to 1.
  Vec2 pivot{0.5f, 0.5f};
  // Fits the picture inside `size` instead of stretching it.
  bool keepAspect = false;
  // Nine slices: the border in the picture's units, and the node's units that one of those takes.
  std::optional<Insets> border;
  float borderScale = 0.01f;
  // Repeats the picture at this size, shifted by `tileOffset` pictures.
  std::optional<Vec2> tileSize;
  Vec2 tileOffset{0};

  Box2 LocalBox() const { return {-pivot * size, (1.0f - pivot) * size}; }
  void Draw(Painter& painter) override;
};

}  // namespace engine
