/*
 * Keeps each rectangle's box and its node's position in step with the parent's box. Changes of
 * place, size, pivot or parent end in `Apply`, which finds the anchor point, moves the node, and
 * passes a changed box on to the children before `resized` fires. The node's local position is the
 * live one, while `_place.position` stays as last asked for. Setting a place or size also wakes
 * the parent's layout, which answers through `Cover`.
 */
#include "engine/widgets/rect.hpp"

#include <stdexcept>

#include "engine/motion/tweens.hpp"
#include "engine/widgets/layout.hpp"
#include "engine/widgets/widgets.hpp"

namespace engine {
namespace {

void RearrangeSiblings(const Node& node) {
  if (const Ref<Layout> layout = node.parent() ? node.parent()->Get<Layout>() : nullptr) layout->Arrange();
}

Tween PivotAxis(Node& node, int axis, float to, float seconds) {
  const Ref<Rect> rect = RectOf(node);
  const auto set = [rect, axis](float value) {
    // Reads the whole pivot at each step and changes one axis, so tweens of both axes can run
    // together.
    Vec2 pivot = rect->pivot();
    pivot[axis] = value;
    rect->SetPivot(pivot);
  };
  return tween::To(node, [rect, axis] { return rect->pivot()[axis]; }, set, to, seconds);
}

}  // namespace

Place Place::Pivot(Vec2 newPivot) const {
  // Only `size` counts here, as `Apply` shifts the anchor point with the pivot by itself. A size
  // of 200 by 100 going from the centre to the bottom left moves the position by (-100, -50).
  return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * size, size};
}

Place place::Fill(Insets insets) {
  // Shrinking an empty box yields the size and offset relative to the parent: insets of 10 left
  // and 30 right give a size of -40 and a centre of -10.
  const Box2 box = insets.Shrink({});
  return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = box.centre(), .size = box.size()};
}

Place place::Centre(Vec2 size, Vec2 offset) { return On(anchor::kCentre, size, offset); }

Place place::On(Vec2 point, Vec2 size, Vec2 offset) {
  return {.anchorMin = point, .anchorMax = point, .position = offset, .size = size};
}

Place place::Inside(Vec2 point, Vec2 size, Vec2 margin) {
  // At the right edge, a width of 100 and a margin of 20 give -0.5 * 140 = -70, which leaves 20
  // between the edges. Along an axis where `point` is central the margin has no effect.
  return On(point, size, (anchor::kCentre - point) * (size + margin * 2.0f));
}

Place place::Wide(float height, float sideMargin) {
  return {.anchorMin = anchor::kLeft, .anchorMax = anchor::kRight, .size = {-2 * sideMargin, height}};
}

Place place::Tall(float width) { return {.anchorMin = anchor::kBottom, .anchorMax = anchor::kTop, .size = {width, 0}}; }

Place place::TopBand(float height, float margin, float sideMargin) {
  return {anchor::kTopLeft, anchor::kTopRight, anchor::kCentre, {0, -margin - height / 2}, {-2 * sideMargin, height}};
}

Place place::BottomBand(float height, float margin, float sideMargin) {
  return {
      anchor::kBottomLeft, anchor::kBottomRight, anchor::kCentre, {0, margin + height / 2}, {-2 * sideMargin, height}};
}

Place Rect::place() const {
  Place current = _place;
  // A layout or a tween may have moved the node since `_place` was set.
  current.position = anchoredPosition();
  return current;
}

void Rect::SetPlace(const Place& place) {
  _place = place;
  Apply(place.position);
  RearrangeSiblings(node());
}

void Rect::SetAnchoredPosition(Vec2 position) {
  node().SetLocalPosition(Vec3(_anchorPoint + position, node().localPosition().z));
}

void Rect::SetPivot(Vec2 pivot) {
  _place.pivot = pivot;
  Apply(anchoredPosition());
}

void Rect::SetSizeDelta(Vec2 sizeDelta) {
  // Setting the same size again stops here, which lets layouts that set sizes on each other come
  // to rest.
  if (std::exchange(_place.size, sizeDelta) == sizeDelta) return;
  // The box must be new before the parent's layout reads it.
  Apply(anchoredPosition());
  if (!_ignoresLayout) RearrangeSiblings(node());
}

void Rect::Cover(const Box2& boxInParent) {
  const Box2 anchors = AnchorBox();
  _place.size = boxInParent.size() - anchors.size();
  // The anchor point already holds the anchors' share of the pivot, so only the size delta's share
  // is added. For anchors 0 to 100, a box 10 to 70 and a central pivot, the size is -40 and the
  // position -10, which puts the pivot at 40.
  Apply(boxInParent.min - anchors.min + _place.size * _place.pivot);
}

void Rect::IgnoreLayout() {
  // Set first, so that the layout woken by `SetPlace` leaves this rectangle out and closes the
  // gap.
  _ignoresLayout = true;
  // The layout has already moved it: back to where it asked to be.
  SetPlace({_place.anchorMin, _place.anchorMax, _place.pivot, _place.position, _askedSize});
}

Box2 Rect::WorldBounds() const {
  const Mat4& world = node().worldMatrix();
  const Vec2 half = size() / 2.0f;
  // Adds up how far both turned half axes reach: 100 by 40 after a quarter turn becomes 40 by 100.
  const Vec2 extent = glm::abs(Vec2(world[0]) * half.x) + glm::abs(Vec2(world[1]) * half.y);
  return Box2::Around(TransformPoint(world, Vec3(_box.centre(), 0)), extent * 2.0f);
}

void Rect::OnAttach() {
  // Kept because `Cover` overwrites `_place.size` as soon as a layout places this.
  _askedSize = _place.size;
  SetPlace(_place);
}

void Rect::OnParentChanged(KeepWorld keep) {
  if (keep == KeepWorld::No) return Apply(anchoredPosition());
  // The box stays as it is and is expressed again through the new parent's anchors.
  Cover(_box.Moved(node().localPosition()));
}

Box2 Rect::AnchorBox() const {
  const Ref<Rect> parent = node().parent() ? node().parent()->Get<Rect>() : nullptr;
  // Without a parent rectangle the anchors have no effect and the size is `_place.size` alone.
  if (!parent) return {};
  const Box2& outer = parent->_box;
  return {outer.min + outer.size() * _place.anchorMin, outer.min + outer.size() * _place.anchorMax};
}

void Rect::Apply(Vec2 anchoredPosition) {
  // Rounding must not count as a change, or nested layouts would never settle.
  constexpr float kSlack = 0.005f;

  ++widgets::Counts().rectangles;
  const Box2 anchors = AnchorBox();
  _anchorPoint = anchors.min + anchors.size() * _place.pivot;
  // Comes before the early return, since the anchor point can move while the box stays the same.
  SetAnchoredPosition(anchoredPosition);

  const Vec2 newSize = anchors.size() + _place.size;
  const Box2 box{-newSize * _place.pivot, newSize * (1.0f - _place.pivot)};
  // `_box` is left alone here, so small changes add up against the last accepted box until they
  // count. A shift of the pivot alone also counts as a change.
  if (glm::distance(box.min, _box.min) + glm::distance(box.max, _box.max) < kSlack) return;
  _box = box;
  for (int i = 0; i < node().childCount(); ++i) {
    // Each child keeps its anchored position, which is read against its old anchor point before
    // `Apply` renews that.
    if (const Ref<Rect> child = node().child(i).Get<Rect>()) child->Apply(child->anchoredPosition());
  }
  resized();
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Rect>(place);
  return node;
}

Rect& RectOf(const Node& node) {
  const Ref<Rect> rect = node.Get<Rect>();
  if (!rect) throw std::logic_error("\"" + node.name + "\" has no rectangle.");
  return *rect;
}

Tween tween::MoveAnchored(Node& node, Vec2 to, float seconds) {
  const Ref<Rect> rect = RectOf(node);
  // Steps in anchored terms, so the goal stays right if the parent resizes on the way.
  return To(
      node, [rect] { return rect->anchoredPosition(); }, [rect](Vec2 at) { rect->SetAnchoredPosition(at); }, to,
      seconds);
}

Tween tween::PivotX(Node& node, float to, float seconds) { return PivotAxis(node, 0, to, seconds); }
Tween tween::PivotY(Node& node, float to, float seconds) { return PivotAxis(node, 1, to, seconds); }

Tween tween::SizeDelta(Node& node, Vec2 to, float seconds) {
  const Ref<Rect> rect = RectOf(node);
  return To(node, [rect] { return rect->sizeDelta(); }, [rect](Vec2 size) { rect->SetSizeDelta(size); }, to, seconds);
}

}  // namespace engine
