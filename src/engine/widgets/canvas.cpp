/*
 * Flattens the node trees under the top canvases into one list in drawing order, then paints that
 * list or reads its texts. `OnAttach` and `OnParentChanged` keep `topCanvases` current, and
 * `FitCanvases` sizes its members to the screen. `WalkWidgets` goes through them depth first, and
 * each child starts from a copy of its parent's order, pass, clip, alpha and touch flags.
 * `DrawCanvases` and `ShownTexts` each take a fresh walk, so they agree on order and clipping.
 */
#include "engine/widgets/canvas.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/global.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/frame_role.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/widget_walk.hpp"
#include "engine/widgets/widgets.hpp"

namespace engine {
namespace {

using detail::WalkedWidget;

// Widgets may turn about any axis.
constexpr float kCanvasDepth = 10000;
// Shadows and outlines reach a little past their rectangles.
constexpr float kOverhang = 60;

Global<Refs<Canvas>> topCanvases;
Global<widgets::LayoutCounts> counts;
// Sizes the next walk, so that one of a screen that stays put allocates once.
Global<std::size_t> lastWalkSize;

// The scale follows the width alone: a screen of 621 by 1000 pixels has 0.5 pixels per unit, and
// so a canvas of 1242 by 2000.
float PixelsPerUnit() { return screen::Size().x / kCanvasWidth; }

Box2 ToPixels(const Box2& box) { return {CanvasToPixel(box.min), CanvasToPixel(box.max)}; }

// Bounds narrow with each mask on the way down, while the shape is replaced. A plain mask
// therefore returns early and leaves an outer mask's shape in force. An inverted one adds no
// bounds, as what it keeps lies outside its box.
void ApplyMask(const Mask& mask, Clip& clip) {
  const Node& node = mask.node();
  const Box2 local = mask.insets.Shrink(RectOf(node).box());
  const Vec2 a = node.ToWorld(Vec3(local.min, 0));
  const Vec2 b = node.ToWorld(Vec3(local.max, 0));
  // A negative scale can swap the two corners, so they are sorted again before they form a box.
  const Box2 pixels = ToPixels({glm::min(a, b), glm::max(a, b)});
  if (!mask.inverted) clip.bounds = clip.bounds ? clip.bounds->Intersection(pixels) : pixels;
  if (!mask.inverted && mask.cornerRadius <= 0) return;
  const float radius = mask.cornerRadius * glm::length(node.worldMatrix()[0]) * PixelsPerUnit();
  // The radius is capped at half the shorter side: a box of 100 by 40 pixels gets at most 20,
  // however large `cornerRadius` is.
  clip.shape = {pixels, std::min({radius, pixels.size().x / 2, pixels.size().y / 2}), mask.inverted};
}

void ApplyGroupsAndMasks(const Node& node, WalkedWidget& state) {
  for (const auto& component : node.components()) {
    const FrameRole roles = RolesOf(*component);
    if (!Has(roles, FrameRole::Mask | FrameRole::Group) || !component->enabled()) continue;
    if (Has(roles, FrameRole::Mask)) ApplyMask(AsPlaying<Mask>(*component), state.clip);
    if (Has(roles, FrameRole::Group)) {
      const auto& group = AsPlaying<CanvasGroup>(*component);
      // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. The two flags below can only turn
      // false on the way down: an inner group cannot undo an outer one.
      state.alpha *= Clamp01(group.alpha);
      state.groupsBlockTouch = state.groupsBlockTouch && group.blocksTouch;
      state.interactable = state.interactable && group.interactable;
    }
  }
}

const Canvas* CanvasOf(const Node& node) {
  for (const auto& component : node.components()) {
    if (Plays(*component, FrameRole::Canvas)) return &AsPlaying<Canvas>(*component);
  }
  return nullptr;
}

class Walk {
 public:
  std::vector<WalkedWidget> found;

  // Takes `state` by value, so what a node changes reaches its own subtree but not its siblings. A
  // disabled canvas drops its whole subtree.
  void Visit(Node& node, WalkedWidget state, bool isTop) {
    state.node = &node;
    const FrameRole roles = RolesOf(node);
    if (const Canvas* canvas = Has(roles, FrameRole::Canvas) ? CanvasOf(node) : nullptr) {
      if (!canvas->enabled()) return;
      state.canvasTakesTouch = canvas->takesTouch;
      state.modal = state.modal || canvas->modal;
      if (isTop || canvas->overrideSorting) {
        state.order = canvas->order;
        // Numbered in the order of the visit from 1 up, which parts canvases of equal order and
        // leaves 0 to mean no pass yet in `DrawCanvases`.
        state.pass = ++_passes;
        // A canvas with an order of its own escapes the masks above it, but still inherits alpha
        // and the group flags. Masks on this same node are applied afterwards and do count.
        state.clip = {};
      }
    }
    if (Has(roles, FrameRole::Mask | FrameRole::Group)) ApplyGroupsAndMasks(node, state);
    // Added before its children, so a parent is drawn beneath them.
    found.push_back(state);
    node.PrefetchChildren();
    for (Node* child : node.children()) {
      if (child->IsActive()) Visit(*child, state, false);
    }
  }

 private:
  int _passes = 0;
};

// Collects texts in drawing order, leaving out those that are too faint or wholly clipped away.
// Alpha counts as a product: a widget at 0.2 with a colour at 0.2 comes to 0.04 and is skipped.
// `wanted` is asked last, only about texts that passed the other tests.
template <class Wanted>
std::vector<std::string> ShownTexts(Wanted wanted) {
  constexpr float kFaintest = 0.05f;
  std::vector<std::string> texts;
  for (const WalkedWidget& widget : detail::WalkWidgets()) {
    const Ref<Text> text = widget.node->Get<Text>();
    if (!text || !text->IsLive() || text->text().empty() || widget.alpha * text->color.a < kFaintest) continue;
    if (!detail::VisiblePixels(widget, text->rect().WorldBounds()).IsEmpty() && wanted(*text)) {
      texts.push_back(text->style().markup ? StripMarkup(text->text()) : text->text());
    }
  }
  return texts;
}

}  // namespace

Vec2 CanvasSize() { return screen::Size() / PixelsPerUnit(); }
Vec2 PixelToCanvas(Vec2 pixel) { return (pixel - screen::Size() / 2.0f) / PixelsPerUnit(); }
Vec2 CanvasToPixel(Vec2 point) { return point * PixelsPerUnit() + screen::Size() / 2.0f; }

void Canvas::OnAttach() {
  // The search starts at the parent, as from this node it could find this very canvas. A nested
  // canvas is not registered, because the walk reaches it through the one above.
  if (node().parent() && node().parent()->GetInParents<Canvas>()) return;
  topCanvases->emplace_back(this);
  node().GetOrAdd<Rect>()->SetPlace(place::Centre(CanvasSize()));
}

// A canvas that is moved under another is no longer at the top, and one moved out from under all others is.
void Canvas::OnParentChanged(KeepWorld) {
  // Removed first, since `OnAttach` would otherwise list a canvas that stays at the top twice.
  std::erase(*topCanvases, Ref<Canvas>(this));
  OnAttach();
}

Node& AddCanvas(Node& parent, std::string name, int order) {
  return AddRect(parent, std::move(name)).Add<Canvas>(order)->node();
}

void detail::FitCanvases() {
  std::erase_if(*topCanvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  for (const Ref<Canvas>& canvas : *topCanvases) RectOf(canvas->node()).SetSizeDelta(CanvasSize());
}

std::vector<WalkedWidget> detail::WalkWidgets() {
  Walk walk;
  walk.found.reserve(*lastWalkSize);
  for (const Ref<Canvas>& canvas : *topCanvases) {
    if (canvas && canvas->node().IsActive()) walk.Visit(canvas->node(), {}, true);
  }
  *lastWalkSize = walk.found.size();
  const auto drawingOrder = [](const WalkedWidget& each) { return std::pair(each.order, each.pass); };
  // A nested canvas can leave the list out of order: (0, 1), (5, 2), (0, 1) becomes (0, 1), (0,
  // 1), (5, 2). The sort must be stable to keep parents before children within a pass.
  if (!std::ranges::is_sorted(walk.found, {}, drawingOrder)) std::ranges::stable_sort(walk.found, {}, drawingOrder);
  // A member of a local object is not moved implicitly on return, so without the move the list
  // would be copied.
  return std::move(walk.found);
}

Box2 detail::VisiblePixels(const WalkedWidget& widget, const Box2& bounds) {
  const Box2 onScreen = ToPixels(bounds).Intersection({Vec2(0), screen::Size()});
  return widget.clip.bounds ? onScreen.Intersection(*widget.clip.bounds) : onScreen;
}

void widgets::DrawCanvases(Painter& painter) {
  const Vec2 half = CanvasSize() / 2.0f;
  const Mat4 projection = glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kCanvasDepth, kCanvasDepth);
  int pass = 0;
  for (const WalkedWidget& widget : detail::WalkWidgets()) {
    if (widget.alpha <= 0 || !Has(RolesOf(*widget.node), FrameRole::Drawn)) continue;
    for (const auto& component : widget.node->components()) {
      const FrameRole roles = RolesOf(*component);
      if (!Has(roles, FrameRole::Drawn) || !component->IsLive()) continue;
      auto& drawable = AsPlaying<Drawable>(*component);
      // Only graphics have a rectangle to test here; other drawables are drawn wherever they are.
      if (Has(roles, FrameRole::Graphic)) {
        const auto& graphic = AsPlaying<Graphic>(*component);
        if (graphic.color.a <= 0) continue;
        const Box2 bounds = graphic.rect().WorldBounds();
        if (bounds.size() == Vec2(0)) continue;
        if (detail::VisiblePixels(widget, bounds.Grown(kOverhang)).IsEmpty()) continue;
      }
      // Passes lie together in the sorted list, so a change of number marks a new one. Testing
      // this after the skips above means that a pass in which nothing is drawn is never begun.
      if (std::exchange(pass, widget.pass) != widget.pass) painter.BeginPass(widget.order, Mat4(1), projection);
      painter.transform = widget.node->worldMatrix();
      painter.alpha = widget.alpha;
      painter.clip = widget.clip;
      drawable.Draw(painter);
    }
  }
  // The painter outlives this call, so the last widget's fade and clip must not carry over.
  painter.alpha = 1;
  painter.clip = {};
}

std::vector<std::string> widgets::VisibleTexts() {
  return ShownTexts([](const Text&) { return true; });
}

// Uses the same filter as `VisibleTexts`, so an overflowing text that is off the screen is not
// reported.
std::vector<std::string> widgets::OverflowingTexts() {
  return ShownTexts([](Text& text) { return text.layout().overflows; });
}

widgets::LayoutCounts& widgets::Counts() { return *counts; }

}  // namespace engine
