/*
 * Scales widgets for attention and for touch. The two pulses animate a wrapper placed around the
 * widget, while UIButtonScaleAnim animates the node itself, so both can run on one button without
 * fighting over a scale: a wrapper at 1.05 around a widget at 0.9 shows 0.945.
 */
#include "ui/buttons/button_motion.hpp"

#include "engine/motion/state_machine.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/pointer.hpp"

namespace game {
namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseTime = 0.5f;
// The swell is a little quicker than the return.
constexpr float kSwellLead = 0.05f;
constexpr float kPressShare = 0.75f;

}  // namespace

Node& WrapWidget(Node& widget, std::string wrapperName) {
  Rect& rect = RectOf(widget);
  const Place place = rect.place();
  Node& wrapper = AddRect(*widget.parent(), std::move(wrapperName), place);
  // Read while the widget is still under its old parent, so the wrapper takes over its position
  // among the siblings.
  wrapper.SetSiblingIndex(widget.siblingIndex());
  if (rect.ignoresLayout()) RectOf(wrapper).IgnoreLayout();
  widget.SetParent(wrapper, KeepWorld::No);
  // The widget now fills the wrapper, which holds the old place. Keeping the pivot makes it scale
  // about the same point as before.
  rect.SetPlace(place::Fill().Pivot(place.pivot));
  return wrapper;
}

void Button_Pulse::OnStart() {
  const Ref<PointerTarget> target = node().GetOrAdd<PointerTarget>();
  target->down.Bind(this, [this](const PointerEvent&) { OnClick(); });
  target->up.Bind(this, [this](const PointerEvent&) { OffClick(); });
  _prnt = WrapWidget(node(), "btn_prnt");
  Pulse();
}

void Button_Pulse::OffClick() {
  _stopPulse = false;
  Pulse();
}

void Button_Pulse::Pulse() {
  if (_stopPulse || !_prnt) return;
  // A release can restart the pulse in mid-swing; without this, two loops would pull at the same
  // wrapper.
  tween::Kill(_prnt);
  // Each round returns to 1 in 0.5 s, swells to 1.05 in 0.45 s and starts again. The stop flag is
  // read between these legs, so a running one finishes.
  tween::Scale(*_prnt, 1, kPulseTime).OnComplete(this, [this] {
    if (!_stopPulse) tween::Scale(*_prnt, kPulseScale, kPulseTime - kSwellLead).OnComplete(this, [this] { Pulse(); });
  });
}

void UI_Image_Pulse::OnStart() {
  _prnt = WrapWidget(node(), "btn_prnt");
  Pulse();
}

void UI_Image_Pulse::Pulse() {
  if (!_prnt) return;
  tween::Kill(_prnt);
  // This loop has no stop flag. scale_time has to exceed kSwellLead, or the swell is left with no
  // duration.
  tween::Scale(*_prnt, 1, scale_time).OnComplete(this, [this] {
    tween::Scale(*_prnt, scale_size, scale_time - kSwellLead).OnComplete(this, [this] { Pulse(); });
  });
}

void UIButtonScaleAnim::OnAttach() {
  target = node();
  const Ref<PointerTarget> pointer = node().GetOrAdd<PointerTarget>();
  pointer->down.Bind(this, [this](const PointerEvent&) { SetDown(true); });
  pointer->up.Bind(this, [this](const PointerEvent&) { SetDown(false); });
  pointer->enter.Bind(this, [this](const PointerEvent&) {
    // Sliding off and back on only matters during a press; _down survives the exit, so returning
    // shrinks or grows the button again.
    if (_down) ScaleTo(scaleTo, scaleTime);
  });
  pointer->exit.Bind(this, [this](const PointerEvent&) {
    if (_down) ScaleTo(scaleFrom, scaleTime);
  });
}

bool UIButtonScaleAnim::Answers() const {
  const Ref<Button> button = node().Get<Button>();
  // A node without a Button counts as responsive.
  return !button || button->interactable;
}

void UIButtonScaleAnim::SetDown(bool down) {
  if (!Answers()) return;
  _down = down;
  // Pressing is quicker than letting go: a scaleTime of 0.2 s gives 0.15 s down and 0.2 s back.
  ScaleTo(down ? scaleTo : scaleFrom, down ? kPressShare * scaleTime : scaleTime);
  if (const Ref<StateMachine> animator = node().Get<StateMachine>(); animator && restartAnimation) {
    // The state machine rests while the button is held, so it can't drive the node against the
    // tween.
    animator->SetEnabled(!down);
  }
}

void UIButtonScaleAnim::ScaleTo(float scale, float seconds) {
  if (!Answers()) return;
  // Ends the previous tween first, since a quick release would otherwise leave two of them setting
  // one scale.
  _activeTween.Kill();
  _activeTween = tween::Scale(*target, scale, seconds).Ease(ease);
  if (ignoreTimeScale) _activeTween.Unscaled();
}

}  // namespace game
