/*
 * Scrolls a content rectangle inside its view and lets it glide, spring back or settle on a page.
 * Drags and the wheel set the offset directly; `OnLateUpdate` measures the speed during a drag and
 * spends it afterwards. The offset is not stored but read from the content's position, so moving
 * the content by other means stays consistent. `PageSnap` listens for `released`, picks a page
 * from the offset and speed, then eases towards it in its own update.
 */
#include "engine/widgets/scroll_view.hpp"

#include "engine/scene/clock.hpp"
#include "engine/widgets/canvas.hpp"

namespace engine {
namespace {

constexpr float kWheelStep = 160;
// Shares, per frame.
constexpr float kSpeedKept = 0.955f;
constexpr float kSpringBack = 0.2f;
constexpr float kSpeedSmoothing = 0.4f;
// How much of a drag past the end is shown.
constexpr float kOverscroll = 0.35f;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
// A flick counts as this many seconds more of travel.
constexpr float kFlickReach = 0.2f;

// Covers a fifth of the way per call, so from 0 to 100 it gives 20, then 36. The jump at the end
// is needed because such steps never quite arrive.
float Approach(float from, float to) { return std::abs(to - from) < kRestDistance ? to : Lerp(from, to, kSpringBack); }

}  // namespace

void ScrollView::OnAttach() {
  node().GetOrAdd<Mask>();
  const Ref<PointerTarget> target = node().GetOrAdd<PointerTarget>();
  const Ref<ScrollView> self = this;
  target->beginDrag.Bind(self, &ScrollView::BeginDrag);
  target->drag.Bind(self, &ScrollView::Drag);
  target->endDrag.Bind(self, &ScrollView::EndDrag);
  target->wheel.Bind(this, [this](const PointerEvent& event) {
    if (!IsLive()) return;
    StopMovement();
    SetOffset(std::clamp(offset() + (event.delta.x - event.delta.y) * kWheelStep, 0.0f, Range()));
  });
}

// Moving the content left or up raises the offset. The flip is its own inverse, so `SetOffset`
// uses it to turn an offset back into a movement.
float ScrollView::Along(Vec2 movement) const { return _axis == 0 ? -movement.x : movement.y; }

float ScrollView::offset() const {
  const Box2& view = RectOf(node()).box();
  // Brings the content's box into the view's space, which holds only while the content is a direct
  // child of the view.
  const Box2 content = _content->box().Moved(_content->node().localPosition());
  return Along({content.min.x - view.min.x, content.max.y - view.max.y});
}

float ScrollView::Range() const { return std::max((_content->size() - RectOf(node()).size())[_axis], 0.0f); }

void ScrollView::SetOffset(float to) {
  const float change = to - offset();
  // Called every frame while at rest, so this also keeps `scrolled` quiet. The offset is not
  // clamped, which is what allows overscroll.
  if (std::abs(change) < 1e-3f) return;
  Vec2 position = _content->anchoredPosition();
  position[_axis] += Along(Vec2(change));
  _content->SetAnchoredPosition(position);
  scrolled();
}

float ScrollView::Progress() const { return Range() > 0 ? Clamp01(offset() / Range()) : 0; }

void ScrollView::SetProgress(float progress) { SetOffset(Clamp01(progress) * Range()); }

float ScrollView::OffsetToCentre(const Node& item) const {
  const Vec2 centre = node().ToLocal(Vec3(RectOf(item).WorldBounds().centre(), 0));
  // Adds the movement still needed to the current offset, so the answer does not depend on how far
  // the view is scrolled. Items near an end may not reach the centre.
  return std::clamp(offset() + Along(RectOf(node()).box().centre() - centre), 0.0f, Range());
}

void ScrollView::BeginDrag(const PointerEvent& event) {
  if (!IsLive()) return;
  _dragging = true;
  _dragStartOffset = _lastOffset = offset();
  // The point where the drag was recognised, not where the finger went down, so the content does
  // not jump.
  _dragStartPoint = event.position;
  StopMovement();
}

void ScrollView::Drag(const PointerEvent& event) {
  if (!_dragging) return;
  const float wanted = _dragStartOffset + Along(event.position - _dragStartPoint);
  // Worked out from the start of the drag, so the damping does not pile up: with a range of 500, a
  // wanted 600 shows 535 and -100 shows -35.
  SetOffset(Lerp(std::clamp(wanted, 0.0f, Range()), wanted, kOverscroll));
}

void ScrollView::EndDrag(const PointerEvent&) {
  // A drag cut short by `OnDisable` sends no `released`.
  if (std::exchange(_dragging, false)) released();
}

void ScrollView::OnLateUpdate() {
  const float now = offset();
  if (_dragging) {
    // The exchange yields this frame's movement: 12 units in 0.02 s is 600 per second, of which a
    // view at rest takes on 240.
    _velocity = Lerp(_velocity, (now - std::exchange(_lastOffset, now)) / clocks::UnscaledDelta(), kSpeedSmoothing);
    return;
  }
  // A glide may run past the end; the next frame drops its speed and pulls it back.
  if (const float within = std::clamp(now, 0.0f, Range()); std::abs(within - now) > 1e-2f) {
    StopMovement();
    SetOffset(Approach(now, within));
    return;
  }
  _velocity = std::abs(_velocity) < kRestSpeed ? 0 : _velocity * kSpeedKept;
  SetOffset(now + _velocity * clocks::UnscaledDelta());
}

void ScrollView::OnDisable() {
  _dragging = false;
  StopMovement();
}

void PageSnap::OnAttach() {
  _view = node().Get<ScrollView>();
  // The speed is read before `GoToPage` clears it. At offset 300 and 1000 per second, the page
  // nearest 500 is chosen.
  _view->released.Bind(this, [this] { GoToPage(PageNearest(_view->offset() + _view->velocity() * kFlickReach)); });
}

int PageSnap::PageNearest(float offset) const {
  const auto& pages = _view->content().node().children();
  const auto distance = [&](const Node* page) { return std::abs(_view->OffsetToCentre(*page) - offset); };
  // With no pages this gives 0, and of equally near pages the first wins.
  return static_cast<int>(std::ranges::min_element(pages, {}, distance) - pages.begin());
}

void PageSnap::GoToPage(int page) {
  _selected = std::clamp(page, 0, std::max(_view->content().node().childCount() - 1, 0));
  _view->StopMovement();
  pageSelected(_selected);
}

void PageSnap::OnUpdate() {
  const Node& pages = _view->content().node();
  // Covers both an empty content and a selected page that has since been removed.
  if (_selected >= pages.childCount()) return;
  if (!_view->IsDragging()) _view->SetOffset(Approach(_view->offset(), _view->OffsetToCentre(pages.child(_selected))));
  // Runs during drags too, so `pageCentred` follows the finger while the selection waits for the
  // release.
  const int nearest = PageNearest(_view->offset());
  if (std::exchange(_centred, nearest) != nearest) pageCentred(nearest);
}

}  // namespace engine
