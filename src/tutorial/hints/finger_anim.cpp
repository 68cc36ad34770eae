/*
 * Lets several users share one finger and one spotlight, each through its own target and its own
 * started flags. A start is refused while the flag is set, so callers may repeat it freely, and
 * stopping clears the flag. The spotlight also lifts the target's canvas above the dimming, and
 * ending it puts the canvas back.
 */
#include "tutorial/hints/finger_anim.hpp"

#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "engine/widgets/canvas.hpp"
#include "tutorial/hints/coroutine_animations.hpp"
#include "tutorial/hints/masked_overlay.hpp"

namespace game {

void FingerAnim::TrySetNewTarget(Ref<Node> target) {
  if (target == _target) return;
  // The old hint is stopped while _target still names its node, because ending the spotlight may
  // look up the canvas there.
  TryToStopAnimation();
  _target = target;
}

void FingerAnim::TryStartNewAnimation(Vec2 offset, int layer, float delay, FingerType fingerType) {
  const auto animator = CoroutineAnimations::Instance;
  if (!animator) return;
  // Another starting point means that the finger last served someone else, so this user's flag is
  // out of date.
  if (animator->GetStartingPoint() != _target) {
    if (animator->IsBusy()) TryToStopAnimation();
    animStarted = false;
  }
  if (!_target || !_target->IsActive() || animator->IsBusy() || animStarted) return;
  animStarted = true;
  animator->StartAnimation(AnimationType::TAP, _target, {}, offset.x, offset.y, layer, delay, fingerType);
}

void FingerAnim::TryToStopAnimation() {
  animStarted = false;
  // The spotlight is shared too, so it is put out only if this user lit it.
  if (_maskStarted) TryToStopMaskOverlay();
  const auto animator = CoroutineAnimations::Instance;
  if (animator && animator->IsBusy()) animator->StopAnimation();
}

void FingerAnim::TryToStartMaskOverlay(Ref<Node> target, float diameter, Vec3 offset) {
  const auto spotlight = MaskedOverlay::Instance;
  if (!target || !spotlight || _maskStarted) return;
  _maskStarted = true;
  CanvasLayerToggle(target, true);
  spotlight->StartOverlayMask(target, Game::Instance()->Settings().Remote().MaskOverlayDelay(), diameter, offset.x,
                              offset.y, offset.z);
}

void FingerAnim::TryToStopMaskOverlay() {
  _maskStarted = false;
  CanvasLayerToggle(_target, false);
  if (MaskedOverlay::Instance) MaskedOverlay::Instance->StopOverlayMask();
}

void FingerAnim::CanvasLayerToggle(Ref<Node> target, bool raise) {
  // The canvas found when raising is kept, so lowering reaches the same one even if the target
  // passed then differs. It is forgotten after lowering, so that the next target is looked up
  // afresh.
  if (!_targetCanvas && target) _targetCanvas = target->Get<Canvas>();
  if (!_targetCanvas) return;
  _targetCanvas->order = raise ? SortingLayer : 1;
  _targetCanvas->overrideSorting = raise;
  if (!raise) _targetCanvas = nullptr;
}

}  // namespace game
