/*
 * Checks every frame whether the finger may show, and starts it after a short delay. Interruptions
 * and a hidden target cancel both the pending start and the running hint, and enough presses
 * switch the component off.
 */
#include "tutorial/hints/finger_tap_reminder.hpp"

#include "tutorial/hints/finger_anim.hpp"
#include "tutorial/hints/interruptions.hpp"
#include "ui/buttons/btn_controller.hpp"

namespace game {

void FingerTapReminder::OnCreate() {
  if (!_controller) _controller = node().Get<Btn_Controller>();
  if (!_anim) _anim = node().Get<FingerAnim>();
}

void FingerTapReminder::OnUpdate() {
  if (!_isActive || !_anim || IsInterupted()) return;
  if (!IsTargetSet()) return StopHint();
  // A pending attempt is left alone; renewing it every frame would keep the delay from ever
  // running out.
  if (!CanShowReminder() || _attempt.IsRunning()) return;
  _attempt = After(_delayBeforeAnim, [this] {
    if (IsLive()) _anim->TryStartNewAnimation(_offset, kFingerKeepsLayer, 0, FingerType::UI);
  });
}

bool FingerTapReminder::IsTargetSet() const { return !_target || _target->IsActive(); }

bool FingerTapReminder::IsInterupted() {
  const bool interrupted = IsCurtainInTheWay() || IsMenuPanelOpen();
  if (interrupted) StopHint();
  return interrupted;
}

void FingerTapReminder::StopHint() {
  // The pending start is killed first, or the finger could appear after the stop.
  _attempt.Kill();
  if (_anim && _anim->AnimationStarted()) _anim->TryToStopAnimation();
}

void FingerTapReminder::SetActivityValue(bool value, bool wasPressed) {
  if (!value) {
    StopHint();
  } else if (CanShowReminder()) {
    _isActive = true;
  }
  if (!wasPressed) return;
  // With _remindTimes at 1, the first press makes the count 1 and ends the reminder; with 2 it
  // goes on until the second.
  ++_timesShown;
  if (CanShowReminder()) return;
  _isActive = false;
  SetEnabled(false);
}

}  // namespace game
