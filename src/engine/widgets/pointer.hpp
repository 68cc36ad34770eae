// The pointer's way into the widgets: a rectangle that takes touches, and the plain button built on it.
#pragma once

#include <functional>

#include "engine/widgets/rect.hpp"

namespace engine {

// In canvas units.
struct PointerEvent {
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
};

// A finger sends enter and down, then up, click and exit. When the touch is cancelled, or a scroll view above takes
// it over as a drag, exit comes before up and there is no click.
class PointerTarget final : public Component {
 public:
  using Signal = Event<const PointerEvent&>;

  Signal down, up, click, enter, exit;
  // A drag, or the wheel (`delta` in notches), goes to the nearest target at or above the touch that listens for it.
  Signal beginDrag, drag, endDrag, wheel;

  // The touch area grows to this, about the rectangle's centre.
  Vec2 minimumSize{0};
  Box2 Area() const;

 private:
  void OnAttach() override { node().GetOrAdd<Rect>(); }
};

// A component beside a pointer target that may turn its taps away for a while. Then the finger reaches nothing
// there (the touch still stops), and the button is not among the reachable ones. Asked whether enabled or not.
class TapGate {
 public:
  virtual ~TapGate() = default;
  virtual bool TakesTaps() const = 0;
};

class Button final : public Component, public TapGate {
 public:
  bool interactable = true;
  Event<> clicked;

  bool TakesTaps() const override { return interactable && enabled(); }

 private:
  void OnAttach() override;
};

// Lets taps through only while its condition holds: a panel that waits before it may be closed, say.
class TapCondition final : public Component, public TapGate {
 public:
  explicit TapCondition(std::function<bool()> holds) : _holds(std::move(holds)) {}
  bool TakesTaps() const override { return _holds(); }

 private:
  std::function<bool()> _holds;
};

}  // namespace engine
