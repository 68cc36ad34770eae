/*
 * Turns pointer events into a button's press look and its click. Pointer down shrinks the button;
 * up, exit or the start of a drag springs it back. The click goes separately through DoEvent,
 * which plays the sounds, raises visualPress and then, unless the lock holds, buttonPress. The
 * footer tab look stands apart from both and moves an icon in and out of a panel.
 */
#include "ui/buttons/ui_button.hpp"

#include "audio/sounds.hpp"
#include "audio/the.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "ui/buttons/button_motion.hpp"

namespace game {
namespace {

constexpr float PulsationPeriod = 0.4f;
constexpr float PulsationButtonScale = 1.05f;
constexpr float AntiSpamDelay = 1;

constexpr float kTabTime = 0.3f;
constexpr Vec2 kPositionToggled{0, 114.4f};
constexpr Vec2 kSizeToggled{280, 280};

// Both tweens last equally long, so the returned move also marks the end of the resize.
Tween MoveTabIcon(Node& icon, Vec2 position, Vec2 size) {
  tween::SizeDelta(icon, size, kTabTime).Ease(ease::OutBack{});
  return tween::MoveAnchored(icon, position, kTabTime).Ease(ease::OutBack{});
}

}  // namespace

void UI_BUTTON::OnAttach() {
  node().GetOrAdd<Button>()->clicked.Bind(Ref<UI_BUTTON>(this), &UI_BUTTON::DoEvent);
  const Ref<PointerTarget> target = node().Get<PointerTarget>();
  target->down.Bind(this, [this](const PointerEvent&) { Resize(); });
  target->up.Bind(this, [this](const PointerEvent&) { DoAction(); });
  target->exit.Bind(this, [this](const PointerEvent&) {
    // Otherwise a drag that left the button would swallow a later click.
    _skipOneDoEvent = false;
    DoAction();
  });
}

void UI_BUTTON::OnStart() {
  if (_parentScrollRect) ForwardDrags();
  if (!havesPulseAnim) return;
  _holderThis = WrapWidget(node(), "btnHolder");
  Pulse();
}

void UI_BUTTON::ForwardDrags() {
  const Ref<PointerTarget> target = node().Get<PointerTarget>();
  target->beginDrag.Bind(_parentScrollRect, &ScrollView::BeginDrag);
  target->drag.Bind(_parentScrollRect, &ScrollView::Drag);
  target->endDrag.Bind(_parentScrollRect, &ScrollView::EndDrag);
  target->beginDrag.Bind(this, [this](const PointerEvent&) {
    _isDragInProgress = true;
    _skipOneDoEvent = true;
    DoAction();
  });
  target->endDrag.Bind(this, [this](const PointerEvent&) { _isDragInProgress = false; });
}

ButtonPressAnimation UI_BUTTON::PressAnimation() const {
  return ButtonPressAnimation(customSprite ? customSprite : node());
}

void UI_BUTTON::Resize() {
  if (isInteractive && !std::exchange(_isResized, true)) PressAnimation().PlayForward();
}

// Ignores isInteractive, so a button switched off while held still springs back. Up followed by
// exit plays only once.
void UI_BUTTON::DoAction() {
  if (std::exchange(_isResized, false)) PressAnimation().PlayBackwards();
}

void UI_BUTTON::DoEvent() {
  // The skip flag is tested first so that it is used up by this click even if another reason
  // refuses it too.
  if (std::exchange(_skipOneDoEvent, false) || _isDragInProgress || !isLogicEnabled) return;
  PlayClickSounds();
  visualPress();
  if (_areWaitingForAntiSpamTimer) return;
  buttonPress();
  // A click 0.6 into the delay of 1 still sounds and raises visualPress, but not buttonPress.
  if (!isOneTimePush) return;
  _areWaitingForAntiSpamTimer = true;
  After(AntiSpamDelay, [this] { _areWaitingForAntiSpamTimer = false; });
}

void UI_BUTTON::PlayClickSounds() const {
  if (is_customization_option) The::Sounds().customization_option.Play();
  if (is_locked) The::Sounds().button_locked.Play();
  if (simple_click) The::Sounds().uiClick.Play();
  if (addonSound) addonSound->Play();
}

void UI_BUTTON::Pulse() {
  // There is no holder before OnStart, or without havesPulseAnim.
  if (!_holderThis) return;
  tween::Kill(_holderThis);
  Sequence(_holderThis)
      .Append(tween::Scale(*_holderThis, PulsationButtonScale, PulsationPeriod))
      .Append(tween::Scale(*_holderThis, 1, PulsationPeriod))
      .Loops(Tween::kForever);
}

void UI_BUTTON::ToggleFooterSequence() {
  untoggleOthers(*this);
  node().parent()->MoveToLast();
  toggled = true;
  tween::Kill(toggle_Panel);
  tween::Kill(icon);
  toggle_Panel->SetActive(true);
  toggle_Panel->SetLocalScale({1, 0, 1});
  tween::Scale(*toggle_Panel, Axis::Y, 1, kTabTime).Ease(ease::OutBack{});
  // As a child of the panel the icon would be flattened by its Y scale of 0, so it joins only once
  // grown.
  icon->SetParent(toggle_Panel->parent(), KeepWorld::No);
  MoveTabIcon(*icon, kPositionToggled, kSizeToggled).OnComplete(this, [this] {
    icon->SetParent(*toggle_Panel, KeepWorld::No);
  });
}

void UI_BUTTON::UntoggleFooterSequence() {
  toggled = false;
  tween::Kill(toggle_Panel);
  tween::Kill(icon);
  toggle_Panel->SetActive(false);
  toggle_Panel->SetLocalScale({1, 0, 1});
  // After a finished toggle the icon is the panel's child and would stay hidden with it.
  icon->SetParent(toggle_Panel->parent(), KeepWorld::No);
  MoveTabIcon(*icon, kPositionUntoggled, kSizeUntoggled);
}

}  // namespace game
