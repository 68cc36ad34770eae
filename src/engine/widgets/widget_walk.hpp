// The active widgets flattened into drawing order, each with what its canvases, groups and masks make of it.
#pragma once

#include <vector>

#include "engine/render/painter.hpp"
#include "engine/scene/node.hpp"

namespace engine::detail {

struct WalkedWidget {
  Node* node;
  int order = 0;
  // Counts the sorted canvases as they are met, to keep those of one order apart.
  int pass = 0;
  float alpha = 1;
  Clip clip;
  bool canvasTakesTouch = true;
  bool groupsBlockTouch = true;
  bool interactable = true;
  bool modal = false;
};

// Back to front.
std::vector<WalkedWidget> WalkWidgets();
// The part of a box of the canvas that the screen and the widget's masks leave, in pixels.
Box2 VisiblePixels(const WalkedWidget& widget, const Box2& bounds);

}  // namespace engine::detail
