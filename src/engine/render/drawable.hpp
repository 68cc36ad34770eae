// A component that draws. Under a canvas it draws in hierarchy order; elsewhere cameras sort and draw it.
#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class Painter;

class Drawable : public Component {
 public:
  // For cameras: by layer, then order, then far to near.
  int sortingLayer = 0;
  int sortingOrder = 0;

  virtual void Draw(Painter& painter) = 0;
};

}  // namespace engine
