/*
 * Turns raw touches and the wheel into events on pointer targets. For each step the widgets are
 * walked anew, the last one that stops the touch is found, and its node and ancestors are searched
 * for a target that answers. `Router` keeps the state of one finger from press to lift, with
 * separate references for the pressed, hovered and draggable targets, since a press on a button
 * may turn into a drag of something above it. The same search tells which buttons a tap can reach.
 */
#include "engine/widgets/pointer.hpp"

#include <ranges>

#include "engine/scene/global.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/widget_walk.hpp"
#include "engine/widgets/widgets.hpp"

namespace engine {
namespace {

using detail::WalkedWidget;
using Signal = PointerTarget::Signal PointerTarget::*;

constexpr float kDragThreshold = 24;

bool Holds(const Node& node, const Box2& area, Vec2 point) {
  const Mat4& world = node.worldMatrix();
  const glm::mat2 axes{Vec2(world[0]), Vec2(world[1])};
  // A node scaled to nothing on an axis has no inverse, so it holds no point.
  if (std::abs(glm::determinant(axes)) < 1e-8f) return false;
  return area.Contains(glm::inverse(axes) * (point - Vec2(world[3])));
}

bool PassesClip(const Clip& clip, Vec2 pixel) {
  if (clip.bounds && !clip.bounds->Contains(pixel)) return false;
  if (!clip.shape) return true;
  const Box2 core = clip.shape->box.Grown(-clip.shape->radius);
  // A point is inside a rounded box when it lies within `radius` of the core. For a box from 0 to
  // 100 with radius 20, the point (5, 5) is 21.2 from the core's corner at (20, 20), so it is
  // outside.
  const bool inside = glm::distance(pixel, glm::clamp(pixel, core.min, core.max)) <= clip.shape->radius;
  return inside != clip.shape->inverted;
}

bool StopsTouch(const WalkedWidget& widget, Vec2 pixel) {
  if (!widget.canvasTakesTouch || !widget.groupsBlockTouch || (input::IsModal() && !widget.modal)) return false;
  for (const auto& component : widget.node->components()) {
    if (!component->IsLive()) continue;
    const auto* target = component->As<PointerTarget>();
    const auto* graphic = component->As<Graphic>();
    if (!target && !(graphic && graphic->blocksTouch)) continue;
    const Box2 area = target ? target->Area() : graphic->rect().box();
    if (Holds(*widget.node, area, PixelToCanvas(pixel)) && PassesClip(widget.clip, pixel)) return true;
  }
  return false;
}

const WalkedWidget* TopmostAt(const std::vector<WalkedWidget>& widgets, Vec2 pixel) {
  // Searched from the end, so that of overlapping widgets the one walked last wins. The result
  // points into `widgets` and lasts no longer than it does.
  for (const WalkedWidget& widget : widgets | std::views::reverse) {
    if (StopsTouch(widget, pixel)) return &widget;
  }
  return nullptr;
}

bool TakesTaps(const Node& node) {
  return std::ranges::all_of(node.components(), [](const auto& component) {
    const auto* gate = component->template As<TapGate>();
    return !gate || gate->TakesTaps();
  });
}

// The nearest live target at or above a widget; with `wanted`, the nearest that listens for that signal. A tap's
// target that turns taps away stands for none, so that nothing below answers in its place.
Ref<PointerTarget> TargetOf(const WalkedWidget* widget, Signal wanted = nullptr) {
  if (!widget || !widget->interactable) return {};
  for (const Node* node = widget->node; node; node = node->parent()) {
    const Ref<PointerTarget> target = node->Get<PointerTarget>();
    if (!target || !target->IsLive() || (wanted && !((*target).*wanted).HasListeners())) continue;
    // A drag or wheel search does not ask the gates, so a list still scrolls from a button that
    // turns taps away.
    return wanted || TakesTaps(*node) ? target : Ref<PointerTarget>();
  }
  return {};
}

// Follows one finger at a time.
class Router {
 public:
  void Step() {
    for (const Touch& touch : detail::RawTouches()) {
      // With no finger followed, only a touch that begins is taken up; one that was already down
      // is ignored until it begins anew.
      if (!_finger && touch.phase == TouchPhase::Began) _finger = touch.id;
      if (_finger == touch.id) return Follow(touch);
    }
  }

 private:
  void Send(Ref<PointerTarget> target, Signal signal) const {
    // Asked at every send, since the listener of an earlier event may have disabled the target.
    if (target && target->IsLive()) ((*target).*signal)(_event);
  }

  void Hover(Ref<PointerTarget> target) {
    if (target == _hovered) return;
    // `_hovered` is replaced before any listener runs, so a nested call already sees the new
    // state.
    Send(std::exchange(_hovered, target), &PointerTarget::exit);
    Send(target, &PointerTarget::enter);
  }

  void AbandonPress() {
    Hover({});
    // Forgetting the pressed target is what prevents a click when the finger lifts.
    Send(std::exchange(_pressed, {}), &PointerTarget::up);
  }

  void Follow(const Touch touch) {
    if (touch.phase == TouchPhase::Stationary) return;
    const Vec2 position = PixelToCanvas(touch.position);
    _event.delta = position - PixelToCanvas(touch.position - touch.delta);
    _event.position = position;
    const auto widgets = detail::WalkWidgets();
    const WalkedWidget* under = TopmostAt(widgets, touch.position);
    const Ref<PointerTarget> target = TargetOf(under);

    if (touch.phase == TouchPhase::Began) return Press(target, TargetOf(under, &PointerTarget::drag));
    // Goes on to `Lift` below, which still ends a running drag and frees the finger.
    if (touch.phase == TouchPhase::Cancelled) AbandonPress();
    // Once a drag has taken over the press, nothing is hovered any more.
    if (_pressed) Hover(target);
    if (touch.phase == TouchPhase::Moved) return Move();
    Lift(target);
  }

  void Press(Ref<PointerTarget> target, Ref<PointerTarget> draggable) {
    _event.pressPosition = _event.position;
    _pressed = target;
    _draggable = draggable;
    Hover(target);
    Send(target, &PointerTarget::down);
  }

  void Move() {
    if (!_draggable) return;
    if (!_dragging) {
      // Measured from the press, and only until the drag starts: a move of 20 sends nothing, one
      // of 25 sends `beginDrag` and `drag` together, and going back does not end the drag.
      if (glm::distance(_event.position, _event.pressPosition) < kDragThreshold) return;
      _dragging = true;
      // A target that is itself draggable keeps its press, and can still be clicked after the
      // drag.
      if (_pressed != _draggable) AbandonPress();
      Send(_draggable, &PointerTarget::beginDrag);
    }
    Send(_draggable, &PointerTarget::drag);
  }

  void Lift(Ref<PointerTarget> target) {
    Send(_pressed, &PointerTarget::up);
    // `target` was found before `up` was sent. If both are empty they compare equal, and `Send`
    // does nothing.
    if (_pressed == target) Send(_pressed, &PointerTarget::click);
    if (_dragging) Send(_draggable, &PointerTarget::endDrag);
    // Must come before the reset, which would forget the hovered target without sending its
    // `exit`.
    Hover({});
    *this = {};
  }

  std::optional<int> _finger;
  PointerEvent _event;
  Ref<PointerTarget> _pressed;
  Ref<PointerTarget> _hovered;
  Ref<PointerTarget> _draggable;
  bool _dragging = false;
};
Global<Router> router;

bool IsPressable(const PointerTarget& target) {
  return target.click.HasListeners() || target.up.HasListeners() || target.down.HasListeners();
}

std::string CaptionOf(const Node& button) {
  std::string caption;
  for (const Ref<Text>& text : button.GetAllInChildren<Text>()) {
    if (text->IsLive() && !text->text().empty()) caption += (caption.empty() ? "" : " ") + StripMarkup(text->text());
  }
  return caption;
}

}  // namespace

Box2 PointerTarget::Area() const {
  const Box2& box = RectOf(node()).box();
  // Each axis grows on its own: a box of 40 by 120 with a minimum of 80 by 80 takes touches over
  // 80 by 120.
  return Box2::Around(box.centre(), glm::max(box.size(), minimumSize));
}

void Button::OnAttach() {
  node().GetOrAdd<PointerTarget>()->click.Bind(this, [this](const PointerEvent&) {
    // Checked again here, because a listener of `up` may have switched the button off after the
    // target was found.
    if (interactable && IsLive()) clicked();
  });
}

void detail::RoutePointer() {
  router->Step();
  if (input::Wheel() == Vec2(0)) return;
  const Vec2 pixel = input::PointerPosition();
  // The walked list is a temporary that lives until `TargetOf` has returned, so only the target
  // may be kept.
  if (const auto target = TargetOf(TopmostAt(WalkWidgets(), pixel), &PointerTarget::wheel)) {
    target->wheel({.position = PixelToCanvas(pixel), .delta = input::Wheel()});
  }
}

// Also true over widgets that block touches without answering them, such as a button that turns
// taps away.
bool widgets::IsOverWidget(Vec2 pixel) { return TopmostAt(detail::WalkWidgets(), pixel) != nullptr; }

std::vector<widgets::ReachableButton> widgets::ReachableButtons() {
  std::vector<ReachableButton> buttons;
  const auto widgets = detail::WalkWidgets();
  for (const WalkedWidget& widget : widgets) {
    const Ref<PointerTarget> target = widget.node->Get<PointerTarget>();
    if (!target || !target->IsLive() || !IsPressable(*target)) continue;
    const Box2 area = target->Area();
    const Vec2 centre = CanvasToPixel(widget.node->ToWorld(Vec3(area.centre(), 0)));
    // Probes the centre just as a tap would, which leaves out buttons that are covered there,
    // gated or not interactable.
    if (!Box2{Vec2(0), screen::Size()}.Contains(centre) || TargetOf(TopmostAt(widgets, centre)) != target) continue;
    // The canvas width spans the screen width, and that ratio turns canvas units into pixels. A
    // mirrored node has a negative scale, hence `abs`.
    const Vec2 size = glm::abs(area.size() * Vec2(widget.node->worldScale())) * screen::Size().x / kCanvasWidth;
    buttons.push_back({widget.node, CaptionOf(*widget.node), Box2::Around(centre, size)});
  }
  return buttons;
}

}  // namespace engine
