/*
 * Keeps each control's value and its look in step. `Show` is the single place that stores a value
 * and updates the parts, and `Set` goes through it and then raises `changed` if the value differs.
 * Input arrives through events bound in `OnAttach` and ends in `Set`, while code that mirrors
 * another source uses `Show` so that nothing echoes back.
 */
#include "engine/widgets/controls.hpp"

#include "engine/scene/templates.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "engine/widgets/text.hpp"

namespace engine {
namespace {

// An open list lies above every other canvas.
constexpr int kPopupOrder = 30000;

}  // namespace

void Toggle::OnAttach() {
  node().GetOrAdd<Button>()->clicked.Bind(this, [this] { Set(!_isOn); });
  Show(_isOn);
}

void Toggle::Show(bool on) {
  _isOn = on;
  if (_checkMark) _checkMark->SetActive(on);
}

void Toggle::Set(bool on) {
  if (on == _isOn) return;
  // Stored before the event, so a handler that reads `isOn` gets the new state.
  Show(on);
  changed(on);
}

void Slider::OnAttach() {
  const Ref<PointerTarget> target = node().GetOrAdd<PointerTarget>();
  target->down.Bind(Ref<Slider>(this), &Slider::Follow);
  target->drag.Bind(Ref<Slider>(this), &Slider::Follow);
  Show(_value);
}

// Turns the pointer's place in the box into a value: x at 150 in a box from 100 to 300 is a share
// of 0.25, or 2.5 on a range of 0 to 10. A drag past the ends is held in range by `Show`.
void Slider::Follow(const PointerEvent& event) {
  const Box2& box = RectOf(node()).box();
  const Vec2 share = (Vec2(node().ToLocal(Vec3(event.position, 0))) - box.min) / box.size();
  if (IsLive()) Set(Lerp(minimum, maximum, _parts.vertical ? share.y : share.x));
}

void Slider::Show(float value) {
  // Rounds before it clamps, so a limit wins even if it is not whole: 2.7 with a maximum of 2.5
  // gives 2.5. The inner `max` keeps the clamp valid when `maximum` is below `minimum`; the value
  // is then `minimum`.
  _value = std::clamp(wholeNumbers ? std::round(value) : value, minimum, std::max(minimum, maximum));
  const float share = maximum > minimum ? (_value - minimum) / (maximum - minimum) : 0;
  const int axis = _parts.vertical ? 1 : 0;
  const auto anchor = [axis, share](Rect& rect, float from) {
    Place place = rect.place();
    place.anchorMin[axis] = from;
    place.anchorMax[axis] = share;
    rect.SetPlace(place);
  };
  if (_parts.fill) anchor(*_parts.fill, 0);
  if (_parts.handle) anchor(*_parts.handle, share);
}

void Slider::Set(float value) {
  const float before = _value;
  Show(value);
  // Compared after clamping, so pushing further past a limit raises nothing.
  if (_value != before) changed(_value);
}

void ScrollBar::Link(ScrollView& view) {
  // A vertical bar counts from the bottom, a view from the top.
  const auto flipped = [this](float share) { return isVertical() ? 1 - share : share; };
  // Uses `Show`, which raises no `changed`, so the view and the bar do not drive each other in a
  // loop.
  const auto mirror = [this, flipped, &view] { Show(flipped(view.Progress())); };
  view.scrolled.Bind(this, mirror);
  changed.Bind(view, [flipped, &view](float value) { view.SetProgress(flipped(value)); });
  mirror();
}

void Dropdown::OnAttach() {
  node().GetOrAdd<Button>()->clicked.Bind(this, [this] { OpenList(); });
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  _options = std::move(options);
  CloseList();
  // Brings the index back into range without an event: 4 becomes 1 when two options are left.
  Show(_value);
}

std::string Dropdown::SelectedText() const { return _options.empty() ? std::string() : _options[_value]; }

void Dropdown::Show(int value) {
  _value = std::clamp(value, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
  _parts.caption->SetText(SelectedText());
}

void Dropdown::Set(int value) {
  const int before = _value;
  Show(value);
  if (_value != before) changed(_value);
}

void Dropdown::OpenList() {
  if (_popup) return;
  Build([this] {
    // A canvas with its own order also drops the clip it would inherit, so masks around the
    // dropdown do not cut the list.
    _popup = AddCanvas(node(), "options", kPopupOrder);
    RectOf(*_popup).IgnoreLayout();
    Node& outside = AddRect(*_popup, "outside", place::Centre(CanvasSize() * 4.0f));
    outside.Add<Button>()->clicked.Bind(this, [this] { CloseList(); });
    _parts.list(*_popup, _options, [this](int chosen) {
      // Closed first, so handlers of `changed` run with no list open.
      CloseList();
      Set(chosen);
    });
  });
}

void Dropdown::CloseList() {
  // Emptied before the node is destroyed, so a repeated call finds nothing to close.
  if (const Ref<Node> popup = std::exchange(_popup, {})) popup->Destroy();
}

}  // namespace engine
