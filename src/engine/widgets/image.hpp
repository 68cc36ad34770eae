// A picture, or a plain colour, in a widget's rectangle.
#pragma once

#include <optional>

#include "engine/render/painter.hpp"
#include "engine/widgets/graphic.hpp"

namespace engine {

class Image final : public Graphic {
 public:
  enum class Mode { Fit, Stretch, Sliced, Tiled };
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise };

  explicit Image(Picture shown = {}, Color tint = kWhite) : picture(shown) { color = tint; }

  Picture picture;
  Mode mode = Mode::Fit;
  // Sliced: the border in the picture's units. `scale` sizes that border, or a tile.
  Insets border;
  float scale = 1;
  // The share that is drawn. A sliced image gets shorter and keeps its ends; any other is cut.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  // Makes a gradient down from `color`, whose alpha fades both.
  std::optional<Color> bottomColor;
  Blend blend = Blend::Normal;

  void Draw(Painter& painter) override;
};

Ref<Image> AddImage(Node& parent, std::string name, const Place& place, Picture picture, Color color = kWhite);

}  // namespace engine
