// The widget system's part in a frame, and what a test can see of it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.hpp"

namespace engine {

class Painter;

namespace widgets {

// Adds a pass for every sorted canvas.
void DrawCanvases(Painter& painter);

// Whether a touch at this pixel would land on a widget.
bool IsOverWidget(Vec2 pixel);

struct ReachableButton {
  Ref<Node> node;
  std::string text;
  Box2 pixels;
};
// Those whose centre a tap would reach now.
std::vector<ReachableButton> ReachableButtons();
// Without markup, back to front.
std::vector<std::string> VisibleTexts();
// The visible texts that do not fit their rectangles.
std::vector<std::string> OverflowingTexts();

// Running totals, for the benchmark.
struct LayoutCounts {
  long texts = 0;
  long rectangles = 0;
};
LayoutCounts& Counts();

}  // namespace widgets

namespace detail {
void FitCanvases();
void RoutePointer();
}  // namespace detail

}  // namespace engine
