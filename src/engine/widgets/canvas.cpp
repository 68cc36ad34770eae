#include "engine/widgets/canvas.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/global.hpp"
#include "engine/scene/input.hpp"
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

float PixelsPerUnit() { return screen::Size().x / kCanvasWidth; }

Box2 ToPixels(const Box2& box) { return {CanvasToPixel(box.min), CanvasToPixel(box.max)}; }

void ApplyMask(const Mask& mask, Clip& clip) {
  const Node& node = mask.node();
  const Box2 local = mask.insets.Shrink(RectOf(node).box());
  const Vec2 a = node.ToWorld(Vec3(local.min, 0));
  const Vec2 b = node.ToWorld(Vec3(local.max, 0));
  const Box2 pixels = ToPixels({glm::min(a, b), glm::max(a, b)});
  if (!mask.inverted) clip.bounds = clip.bounds ? clip.bounds->Intersection(pixels) : pixels;
  if (!mask.inverted && mask.cornerRadius <= 0) return;
  const float radius = mask.cornerRadius * glm::length(node.worldMatrix()[0]) * PixelsPerUnit();
  clip.shape = {pixels, std::min({radius, pixels.size().x / 2, pixels.size().y / 2}), mask.inverted};
}

class Walk {
 public:
  std::vector<WalkedWidget> found;

  void Visit(Node& node, WalkedWidget state, bool isTop) {
    state.node = &node;
    if (const Ref<Canvas> canvas = node.Get<Canvas>()) {
      if (!canvas->enabled()) return;
      state.canvasTakesTouch = canvas->takesTouch;
      state.modal = state.modal || canvas->modal;
      if (isTop || canvas->overrideSorting) {
        state.order = canvas->order;
        state.pass = ++_passes;
        state.clip = {};
      }
    }
    for (const auto& component : node.components()) {
      if (!component->enabled()) continue;
      if (const auto* mask = component->As<Mask>()) ApplyMask(*mask, state.clip);
      if (const auto* group = component->As<CanvasGroup>()) {
        state.alpha *= Clamp01(group->alpha);
        state.groupsBlockTouch = state.groupsBlockTouch && group->blocksTouch;
        state.interactable = state.interactable && group->interactable;
      }
    }
    found.push_back(state);
    for (Node* child : node.children()) {
      if (child->IsActive()) Visit(*child, state, false);
    }
  }

 private:
  int _passes = 0;
};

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
  if (node().parent() && node().parent()->GetInParents<Canvas>()) return;
  topCanvases->emplace_back(this);
  node().GetOrAdd<Rect>()->SetPlace(place::Centre(CanvasSize()));
}

// A canvas that is moved under another is no longer at the top, and one moved out from under all others is.
void Canvas::OnParentChanged(KeepWorld) {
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
  for (const Ref<Canvas>& canvas : *topCanvases) {
    if (canvas && canvas->node().IsActive()) walk.Visit(canvas->node(), {}, true);
  }
  std::ranges::stable_sort(walk.found, {}, [](const WalkedWidget& each) { return std::pair(each.order, each.pass); });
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
    if (widget.alpha <= 0) continue;
    for (const auto& component : widget.node->components()) {
      auto* drawable = component->As<Drawable>();
      if (!drawable || !drawable->IsLive()) continue;
      if (const auto* graphic = component->As<Graphic>()) {
        const Box2 bounds = graphic->rect().WorldBounds();
        if (graphic->color.a <= 0 || bounds.size() == Vec2(0)) continue;
        if (detail::VisiblePixels(widget, bounds.Grown(kOverhang)).IsEmpty()) continue;
      }
      if (std::exchange(pass, widget.pass) != widget.pass) painter.BeginPass(widget.order, Mat4(1), projection);
      painter.transform = widget.node->worldMatrix();
      painter.alpha = widget.alpha;
      painter.clip = widget.clip;
      drawable->Draw(painter);
    }
  }
  painter.alpha = 1;
  painter.clip = {};
}

std::vector<std::string> widgets::VisibleTexts() {
  return ShownTexts([](const Text&) { return true; });
}

std::vector<std::string> widgets::OverflowingTexts() {
  return ShownTexts([](Text& text) { return text.layout().overflows; });
}

widgets::LayoutCounts& widgets::Counts() { return *counts; }

}  // namespace engine
