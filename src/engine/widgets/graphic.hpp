// The base of the widgets that draw in their node's rectangle.
#pragma once

#include "engine/math/color.hpp"
#include "engine/render/drawable.hpp"
#include "engine/widgets/rect.hpp"

namespace engine {

class Graphic : public Drawable {
 public:
  Color color = kWhite;
  // Stops touches, even when transparent, and passes them to the nearest `PointerTarget` at or above it.
  bool blocksTouch = false;

  Rect& rect() const { return *_rect; }

 protected:
  void OnAttach() override { _rect = node().GetOrAdd<Rect>(); }

 private:
  Ref<Rect> _rect;
};

}  // namespace engine
