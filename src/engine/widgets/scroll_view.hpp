// A masked window onto a larger content rectangle, moved by drags and the wheel; and its page snapping.
#pragma once

#include "engine/widgets/pointer.hpp"

namespace engine {

class ScrollView final : public Component {
 public:
  struct Parts {
    // A child of the view's node.
    Ref<Rect> content;
    bool horizontal = false;
  };
  explicit ScrollView(const Parts& parts) : _content(parts.content), _axis(parts.horizontal ? 0 : 1) {}

  Rect& content() const { return *_content; }
  // How far the content has moved from showing its top or left end, and how far it can.
  float offset() const;
  float Range() const;
  void SetOffset(float offset);
  // From 0 at the top or left to 1.
  float Progress() const;
  void SetProgress(float progress);
  // The offset, within range, that centres a node of the content.
  float OffsetToCentre(const Node& item) const;
  void StopMovement() { _velocity = 0; }
  float velocity() const { return _velocity; }
  bool IsDragging() const { return _dragging; }

  // For controls that forward their drags.
  void BeginDrag(const PointerEvent& event);
  void Drag(const PointerEvent& event);
  void EndDrag(const PointerEvent& event);

  Event<> scrolled;
  Event<> released;

 private:
  void OnAttach() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  float Along(Vec2 movement) const;

  Ref<Rect> _content;
  int _axis;
  bool _dragging = false;
  float _dragStartOffset = 0;
  Vec2 _dragStartPoint{0};
  float _lastOffset = 0;
  float _velocity = 0;
};

// Beside a scroll view: its content's children are pages, and it comes to rest on one.
class PageSnap final : public Component {
 public:
  int selectedPage() const { return _selected; }
  int centredPage() const { return _centred; }
  void GoToPage(int page);

  // A page was chosen to settle on.
  Event<int> pageSelected;
  // Another page is now nearest the centre.
  Event<int> pageCentred;

 private:
  void OnAttach() override;
  void OnUpdate() override;
  int PageNearest(float offset) const;

  Ref<ScrollView> _view;
  int _selected = 0;
  int _centred = 0;
};

}  // namespace engine
