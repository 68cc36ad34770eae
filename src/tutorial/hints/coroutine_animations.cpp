/*
 * Plays the hinting finger as one routine that waits, picks a gesture by animation type and hides
 * the hands at the end. StartAnimation stores the points, offset and kind in fields that the
 * gestures read while they run, so a repeated call of the same sort redirects the running hint
 * instead of restarting it. A change of type or kind stops the old routine first, because those
 * two fields also decide which hand is moved and faded.
 */
#include "tutorial/hints/coroutine_animations.hpp"

#include "engine/scene/clock.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "tutorial/hints/finger.hpp"
#include "ui/frame/canvases.hpp"

namespace game {
namespace {

constexpr float kFadeInTime = 0.3f;
constexpr float kPauseBeforeTaps = 0.3f;
constexpr float kPressedTime = 0.2f;
constexpr float kReleasedTime = 0.5f;
constexpr float kFadeOutTime = 0.1f;
// How far into its fade the last tap lets go.
constexpr float kLastRelease = 0.4f;
constexpr float kGlideFadeOutTime = 0.2f;
constexpr float kBreath = 0.1f;
// With 66 canvas units to a world unit, the pointing hand slides between 198 and 99 units from its
// target.
constexpr float kPointFar = 3 * kCanvasUnitsPerWorldUnit;
constexpr float kPointNear = 1.5f * kCanvasUnitsPerWorldUnit;
constexpr float kSlideInShare = 0.5f;
constexpr float kSlideOutShare = 0.7f;

// Calls `step` once a frame with the eased progress, ending on exactly 1.
Routine Animate(float seconds, std::function<void(float)> step) {
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    // The cap makes the last step land on 1 however long the frame was. Over 0.3 seconds with
    // frames of 0.2, t goes to about 0.67 and then to 1.
    t = std::min(t + clocks::Delta() / seconds, 1.0f);
    step(ease::InOutSine(t));
  }
}

}  // namespace

void CoroutineAnimations::OnCreate() {
  Instance = this;
  HideFingers();
}

const HintFinger& CoroutineAnimations::finger() const {
  // The pointing finger fades with the canvas that it lies on.
  return fingerType == FingerType::WORLD && animType != AnimationType::POINT_LEFT ? *_parts.worldFinger
                                                                                  : *_parts.uiFinger;
}

void CoroutineAnimations::StartAnimation(AnimationType type, Ref<Node> start, Ref<Node> finish, float xOffset,
                                         float yOffset, int layer, float delay, FingerType kind) {
  // NONE means the kind last set, by an earlier call or by SetFingerType.
  if (kind == FingerType::NONE) kind = fingerType;
  // Has to come before the fields are stored: stopping zeroes the offset, and it should be the old
  // hint that is cleared.
  if (kind != fingerType || type != animType) StopAnimation();
  fingerType = kind;
  animType = type;
  startingPoint = start;
  finishPoint = finish;
  tapTargetLocPosOffset = {xOffset, yOffset, 0};
  if (layer != kFingerKeepsLayer) _parts.canvasSet->SetLayer(layer + 1, false);
  // A running routine is kept, and the new delay is then ignored. Tap picks up the new start at
  // its next tap, Move its new points at its next pass.
  if (!IsBusy()) _animation = StartRoutine(Run(delay));
}

void CoroutineAnimations::StopAnimation() {
  // The routine goes first, so that it cannot show a hand again after HideFingers. The points are
  // kept, and GetStartingPoint still answers the last target.
  _animation.Stop();
  animStarted = false;
  tapTargetLocPosOffset = kZero;
  _parts.canvasSet->CanvasLayerToggle(false);
  HideFingers();
}

bool CoroutineAnimations::HasPoints() const {
  switch (animType) {
    case AnimationType::TAP:
      return static_cast<bool>(startingPoint);
    case AnimationType::MOVE:
      return startingPoint && finishPoint;
    case AnimationType::POINT_LEFT:
      return static_cast<bool>(finishPoint);
    default:
      return false;
  }
}

Routine CoroutineAnimations::Run(float delay) {
  do {
    // While a booster is in action the whole delay is waited again, so the hint starts up to one
    // delay after the booster ends.
    co_await Seconds(delay);
  } while (BoostersController::Instance && BoostersController::InAction());
  // Checked after the wait, since the points may have changed during it. It also ends the routine
  // for NONE, which leaves only POINT_LEFT for the last branch below.
  if (!HasPoints()) co_return;

  animStarted = true;
  // Keeps the hand from flashing at full strength before its fade-in.
  finger().SetAlpha(0);
  co_await (animType == AnimationType::TAP ? Tap() : animType == AnimationType::MOVE ? Move() : PointLeft());
  HideFingers();
  animStarted = false;
}

Routine CoroutineAnimations::Tap() {
  FollowStart();
  ShowPose(false);
  co_await Animate(kFadeInTime, [this](float t) {
    FollowStart();
    finger().SetAlpha(t);
  });
  co_await Seconds(kPauseBeforeTaps);

  // One tap takes 0.2 seconds pressed and 0.5 released, and the target's position is read anew for
  // each.
  while (HasPoints() && !BoostersController::InAction()) {
    FollowStart();
    ShowPose(true);
    co_await Seconds(kPressedTime);
    ShowPose(false);
    co_await Seconds(kReleasedTime);
  }
  // The world hand skips the fade-out and is simply hidden by Run.
  if (fingerType == FingerType::WORLD) co_return;
  ShowPose(true);
  co_await Animate(kFadeOutTime, [this](float t) {
    finger().SetAlpha(1 - t);
    if (t > kLastRelease) ShowPose(false);
  });
}

Routine CoroutineAnimations::Move() {
  while (HasPoints()) {
    // Both ends are fixed for one pass, so a target that moves meanwhile is followed from the next
    // pass on.
    const Vec3 from = startingPoint->position();
    const Vec3 to = finishPoint->position();
    finger().Place(from, tapTargetLocPosOffset);
    ShowPose(false);
    co_await Animate(kFadeInTime, [this](float t) { finger().SetAlpha(t); });
    co_await Seconds(kBreath);
    ShowPose(true);
    co_await Animate(animDuration, [=, this](float t) { finger().Place(Lerp(from, to, t), tapTargetLocPosOffset); });
    ShowPose(false);
    co_await Seconds(kBreath);
    co_await Animate(kGlideFadeOutTime, [this](float t) { finger().SetAlpha(1 - t); });
  }
}

Routine CoroutineAnimations::PointLeft() {
  const auto hold = [this](float distance) {
    // The target is tested on every step because a slide can outlast it; the hand then stays where
    // it is.
    if (finishPoint) _parts.fingerLeft->SetPosition(finishPoint->position() + kRight * distance);
  };
  hold(kPointFar);
  _parts.fingerLeft->SetActive(true);
  // Here finger() is the canvas hand, and its alpha belongs to the layer that also holds the
  // pointing hand.
  co_await Animate(kFadeInTime, [this](float t) { finger().SetAlpha(t); });
  while (HasPoints()) {
    co_await Seconds(kBreath);
    co_await Animate(kSlideInShare * animDuration, [hold](float t) { hold(Lerp(kPointFar, kPointNear, t)); });
    co_await Animate(kSlideOutShare * animDuration, [hold](float t) { hold(Lerp(kPointNear, kPointFar, t)); });
  }
  co_await Animate(kFadeInTime, [this](float t) { finger().SetAlpha(1 - t); });
}

void CoroutineAnimations::FollowStart() {
  if (startingPoint) finger().Place(startingPoint->position(), tapTargetLocPosOffset);
}

void CoroutineAnimations::ShowPose(bool pressed) {
  const FingerReference& parts = finger().reference;
  parts.ShowPose(pressed);
  if (!pressed || !playTapParticle) return;
  // The ripple plays on activation, so it is switched off and on again to restart at each press.
  parts.tapParcticle->SetActive(false);
  parts.tapParcticle->SetActive(true);
}

void CoroutineAnimations::HideFingers() {
  for (const auto& hand : {_parts.uiFinger, _parts.worldFinger}) {
    hand->reference.HidePoses();
    hand->reference.tapParcticle->SetActive(false);
  }
  _parts.fingerLeft->SetActive(false);
}

}  // namespace game
