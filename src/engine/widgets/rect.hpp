// A widget's rectangle, tied to its parent's by anchors. It is always up to date: every change is laid out at once.
#pragma once

#include <string>

#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"

namespace engine {

// Anchors and the pivot are shares of the parent's and the own rectangle, from the bottom left.
struct Place {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  // Of the pivot, from its spot between the anchors.
  Vec2 position{0};
  // On top of the distance between the anchors.
  Vec2 size{0};

  // The same rectangle, scaling and turning about another point.
  Place Pivot(Vec2 newPivot) const;
};

namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

// All of these pivot about their centre.
namespace place {
Place Fill(Insets insets = {});
Place Centre(Vec2 size, Vec2 offset = {0, 0});
// Centred on a point of the parent.
Place On(Vec2 point, Vec2 size, Vec2 offset = {0, 0});
// Inside the parent, against an edge or corner, `margin` away from it.
Place Inside(Vec2 point, Vec2 size, Vec2 margin = {0, 0});
// As wide as the parent. In a column it fills the width; in a row it shares the width left over.
Place Wide(float height, float sideMargin = 0);
// As high as the parent. In a row it fills the height; in a column it shares the height left over.
Place Tall(float width);
Place TopBand(float height, float margin = 0, float sideMargin = 0);
Place BottomBand(float height, float margin = 0, float sideMargin = 0);
}  // namespace place

class Rect final : public Component {
 public:
  explicit Rect(const Place& place = {}) : _place(place) {}

  Place place() const;
  void SetPlace(const Place& place);
  // Another view of the node's local position.
  Vec2 anchoredPosition() const { return Vec2(node().localPosition()) - _anchorPoint; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 pivot() const { return _place.pivot; }
  // Keeps the anchored position, so the rectangle slides.
  void SetPivot(Vec2 pivot);
  Vec2 sizeDelta() const { return _place.size; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 size() const { return _box.size(); }
  void SetSize(Vec2 size) { SetSizeDelta(_place.size + size - _box.size()); }
  void SetWidth(float width) { SetSize({width, size().y}); }
  void SetHeight(float height) { SetSize({size().x, height}); }
  bool Stretches(int axis) const { return _place.anchorMin[axis] != _place.anchorMax[axis]; }
  // Covers this box of the parent's space.
  void Cover(const Box2& boxInParent);

  // In the node's own space, where the pivot is the origin.
  const Box2& box() const { return _box; }
  Box2 WorldBounds() const;

  // Keeps it out of its parent's row, column or grid.
  void IgnoreLayout();
  bool ignoresLayout() const { return _ignoresLayout; }

  Event<> resized;

 private:
  void OnAttach() override;
  void OnParentChanged(KeepWorld keep) override;
  Box2 AnchorBox() const;
  void Apply(Vec2 anchoredPosition);

  Place _place;
  Vec2 _askedSize{0};
  Vec2 _anchorPoint{0};
  Box2 _box;
  bool _ignoresLayout = false;
};

// A new child node with a rectangle.
Node& AddRect(Node& parent, std::string name, const Place& place = place::Fill());
// Throws when the node has none.
Rect& RectOf(const Node& node);

// Their target is the node, as for the tweens of its transform.
namespace tween {
Tween MoveAnchored(Node& node, Vec2 to, float seconds);
Tween PivotX(Node& node, float to, float seconds);
Tween PivotY(Node& node, float to, float seconds);
Tween SizeDelta(Node& node, Vec2 to, float seconds);
}  // namespace tween

}  // namespace engine
