/*
 * Draws attention to a target by shrinking a very wide hole onto it and then following the target
 * frame by frame. A start is recorded at once, but the mask and the dimming overlay come up only
 * after the delay, inside the Open routine. _startRecorded therefore covers the wait as well,
 * while _isActive covers the time the mask is really up. Both ways of stopping go through
 * ForgetStart, which also lets the next start in.
 */
#include "tutorial/hints/masked_overlay.hpp"

#include "core/config/remote_settings.hpp"
#include "core/config/settings.hpp"
#include "core/game.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect.hpp"
#include "ui/panels/overlay.hpp"

namespace game {
namespace {

constexpr float kLateHidingDelay = 0.1f;

const IRemoteSettings& Remote() { return Game::Instance()->Settings().Remote(); }

void GlideHole(Node& hole, Vec3 position, float diameter) {
  const float seconds = Remote().MaskOverlayAnimDuration();
  // A glide still running would go on pulling the hole towards its old place and size.
  tween::Kill(hole);
  tween::Move(hole, position, seconds);
  tween::SizeDelta(hole, Vec2(diameter), seconds);

  // Wide open, its light would wash over the whole screen.
  const auto group = hole.Get<CanvasGroup>();
  tween::Kill(group);
  // A diameter of 380 fades the group to 1; 3500, the starting size, fades it to 0.
  tween::Fade(*group, diameter < MaskedOverlay::DefaultStartDiameter ? 1 : 0, seconds);
}

}  // namespace

void MaskedOverlay::OnCreate() { Instance = this; }

bool MaskedOverlay::IsMaskedOverlayEnabled() { return Remote().MaskOverlayIsActive() == 1; }

float MaskedOverlay::GetBoosterMaskOverlayDelay() {
  return std::max(Remote().MaskOverlayDelayBoosters(), MinBoosterMaskDelay);
}

bool MaskedOverlay::CanEnableOverlay() {
  // With the mask enabled, a delay of 0.3 gives false and 0.5 gives true.
  return !IsMaskedOverlayEnabled() || GetBoosterMaskOverlayDelay() >= MinRequiredMaskedDelayToShowOverlayFirst;
}

void MaskedOverlay::StartOverlayMask(Ref<Node> target, float delay, float diameter, float xOffset, float yOffset,
                                     float zOffset) {
  // A disabled mask returns before the exchange, so no start is recorded for it.
  if (!IsMaskedOverlayEnabled() || std::exchange(_startRecorded, true)) return;
  _opening = StartRoutine(Open(target, delay, diameter, {xOffset, yOffset, zOffset}));
}

Routine MaskedOverlay::Open(Ref<Node> target, float delay, float diameter, Vec3 offset) {
  if (delay > 0) co_await Seconds(delay);
  if (!target) co_return;
  // A hiding still pending from the last spotlight would switch this one off midway.
  _lateHiding.Kill();
  _isActive = true;
  Node& hole = _mask->node();
  hole.SetActive(true);
  Overlay::OPEN(OverlayType::DEFAULT);
  if (CameraOverlay::Instance) CameraOverlay::Instance->SetToDefault();
  GlideHole(hole, target->position() + offset, diameter);

  // The target may still be sliding into place.
  co_await Seconds(Remote().MaskOverlayAnimDuration());
  for (; target; co_await NextFrame()) hole.SetPosition(target->position() + offset);
}

bool MaskedOverlay::ForgetStart() {
  // Stopped first, or the following loop would drag the hole back to the target during the glide
  // out.
  _opening.Stop();
  return std::exchange(_startRecorded, false);
}

void MaskedOverlay::StopOverlayMask() {
  // A spotlight that never opened has not raised the overlay, which may by now be a panel's.
  if (!ForgetStart() || !_isActive || _lateHiding.IsRunning()) return;
  Overlay::CLOSE();
  GlideHole(_mask->node(), kZero, DefaultStartDiameter);
  _lateHiding = After(Remote().MaskOverlayAnimDuration() + kLateHidingDelay, [this] { DisableMask(); });
}

void MaskedOverlay::KillMask() {
  if (ForgetStart()) DisableMask();
}

void MaskedOverlay::DisableMask() {
  _isActive = false;
  tween::Kill(_mask->node());
  _mask->node().SetActive(false);
  _mask->node().Get<CanvasGroup>()->alpha = 0;
  // Back to full size in the centre, so that the next glide closes in from wide open.
  _mask->SetPlace(place::Centre(Vec2(DefaultStartDiameter)));
}

void MaskedOverlay::StartOverlayMaskWorld(CameraOverlay::OverlayObj state) {
  Overlay::OPEN(OverlayType::DEFAULT);
  if (CameraOverlay::Instance) CameraOverlay::Instance->On(state);
}

void MaskedOverlay::StopOverlayMaskWorld() {
  Overlay::CLOSE();
  if (CameraOverlay::Instance) CameraOverlay::Instance->Off();
}

}  // namespace game
