// A text in the world, lying in its node's xy plane.
#pragma once

#include <string>

#include "engine/render/drawable.hpp"
#include "engine/render/text_layout.hpp"

namespace engine {

class WorldText : public Drawable {
 public:
  std::string text;
  // Sizes are in the node's units.
  TextStyle style{.size = 1, .wrap = false};
  Color color = kWhite;
  // Centred on the node; the text is aligned, wrapped and fitted in it.
  Vec2 box{0};

  void Draw(Painter& painter) override;

 private:
  struct Request {
    std::string text;
    TextStyle style;
    Vec2 box{0};
  };

  Request _laidOut;
  TextLayout _layout;
};

}  // namespace engine
