// Canvases, and the groups and masks that change how the widgets under them draw and take touches.
#pragma once

#include "engine/widgets/rect.hpp"

namespace engine {

// Every canvas shares one space: this wide, y up, with the origin at the centre of the screen.
inline constexpr float kCanvasWidth = 1242;
Vec2 CanvasSize();
Vec2 PixelToCanvas(Vec2 pixel);
Vec2 CanvasToPixel(Vec2 point);

// At the top of a widget tree it fills the screen; further down it lifts its subtree to an order of its own.
class Canvas final : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : order(sortingOrder) {}

  int order;
  // When false, a nested canvas draws in its place in the hierarchy.
  bool overrideSorting = true;
  // Decides for its whole subtree, down to the next canvas.
  bool takesTouch = true;
  // The only kind that takes touches while input is modal.
  bool modal = false;

 private:
  void OnAttach() override;
  void OnParentChanged(KeepWorld keep) override;
};

// A screen-filling canvas on a new node.
Node& AddCanvas(Node& parent, std::string name, int order);

class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  // When false, touches pass through the subtree.
  bool blocksTouch = true;
  // When false, the subtree still stops touches but its controls do not answer.
  bool interactable = true;
};

// Clips the drawing and touches of the node and its subtree to its rectangle.
class Mask final : public Component {
 public:
  Insets insets;
  // A large radius makes a circle. Only the innermost rounded or inverted mask applies its shape.
  float cornerRadius = 0;
  // Keeps what lies outside instead.
  bool inverted = false;
};

}  // namespace engine
