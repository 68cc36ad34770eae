#include "tutorial/hints/coroutine_animations.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/canvas.hpp"
#include "perks/boosters/boosters_controller.hpp"
#include "ui/frame/canvases.hpp"

namespace game {
namespace {

constexpr float kFadeInTime = 0.3f;
constexpr float kPauseBeforeTaps = 0.3f;
constexpr float kPressedTime = 0.2f;
constexpr float kReleasedTime = 0.5f;
constexpr float kFadeOutTime = 0.1f;
constexpr float kGlideFadeOutTime = 0.2f;
constexpr float kBreath = 0.1f;
constexpr float kPointFar = 3;
constexpr float kPointNear = 1.5f;
// Right of this, in canvas units, the hand comes from the left so that it stays on screen.
constexpr float kMirrorFrom = 330;

// Calls `step` once a frame with the eased progress, ending on exactly 1.
Routine Animate(float seconds, std::function<void(float)> step) {
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t = std::min(t + clocks::Delta() / seconds, 1.0f);
    step(ease::InOutSine(t));
  }
}

}  // namespace

void CoroutineAnimations::OnCreate() {
  Instance = this;
  HideFingers();
}

const FingerReference& CoroutineAnimations::Finger() const {
  return fingerType == FingerType::WORLD ? _parts.worldFinger : _parts.uiFinger;
}

void CoroutineAnimations::StartAnimation(AnimationType type, Ref<Node> start, Ref<Node> finish, float xOffset,
                                         float yOffset, int layer, float delay, FingerType kind) {
  if (kind == FingerType::NONE) kind = fingerType;
  if (kind != fingerType || type != animType) StopAnimation();
  fingerType = kind;
  animType = type;
  startingPoint = start;
  finishPoint = finish;
  tapTargetLocPosOffset = {xOffset, yOffset, 0};
  if (layer != kFingerKeepsLayer) _parts.canvasSet->SetLayer(layer + 1, false);
  if (!IsBusy()) _animation = StartRoutine(Run(delay));
}

void CoroutineAnimations::StopAnimation() {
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
    co_await Seconds(delay);
  } while (BoostersController::Instance && BoostersController::InAction());
  if (!HasPoints()) co_return;

  animStarted = true;
  SetAlpha(0);
  co_await (animType == AnimationType::TAP ? Tap() : animType == AnimationType::MOVE ? Move() : PointLeft());
  HideFingers();
  animStarted = false;
}

Routine CoroutineAnimations::Tap() {
  FollowStart();
  ShowPose(false);
  co_await Animate(kFadeInTime, [this](float t) {
    FollowStart();
    SetAlpha(t);
  });
  co_await Seconds(kPauseBeforeTaps);

  while (HasPoints() && !BoostersController::InAction()) {
    FollowStart();
    ShowPose(true);
    co_await Seconds(kPressedTime);
    ShowPose(false);
    co_await Seconds(kReleasedTime);
  }
  if (fingerType == FingerType::WORLD) co_return;
  ShowPose(true);
  co_await Animate(kFadeOutTime, [this](float t) { SetAlpha(1 - t); });
}

Routine CoroutineAnimations::Move() {
  while (HasPoints()) {
    const Vec3 from = startingPoint->position();
    const Vec3 to = finishPoint->position();
    Place(from);
    ShowPose(false);
    co_await Animate(kFadeInTime, [this](float t) { SetAlpha(t); });
    co_await Seconds(kBreath);
    ShowPose(true);
    co_await Animate(animDuration, [=, this](float t) { Place(Lerp(from, to, t)); });
    ShowPose(false);
    co_await Seconds(kBreath);
    co_await Animate(kGlideFadeOutTime, [this](float t) { SetAlpha(1 - t); });
  }
}

Routine CoroutineAnimations::PointLeft() {
  const auto hold = [this](float distance) {
    if (finishPoint) _parts.fingerLeft->SetPosition(finishPoint->position() + kRight * distance);
  };
  hold(kPointFar);
  _parts.fingerLeft->SetActive(true);
  co_await Animate(kFadeInTime, [this](float t) { SetAlpha(t); });
  while (HasPoints()) {
    co_await Seconds(kBreath);
    co_await Animate(0.5f * animDuration, [hold](float t) { hold(Lerp(kPointFar, kPointNear, t)); });
    co_await Animate(0.7f * animDuration, [hold](float t) { hold(Lerp(kPointNear, kPointFar, t)); });
  }
  co_await Animate(kFadeInTime, [this](float t) { SetAlpha(1 - t); });
}

void CoroutineAnimations::Place(Vec3 point) {
  Node& finger = *Finger().finger;
  if (fingerType == FingerType::WORLD) return finger.SetPosition(point + tapTargetLocPosOffset);
  const Vec3 side{point.x > kMirrorFrom ? -1 : 1, 1, 1};
  finger.SetPosition(Vec3(point.x, point.y, 0) + tapTargetLocPosOffset * side);
  finger.SetLocalScale(side);
}

void CoroutineAnimations::FollowStart() {
  if (startingPoint) Place(startingPoint->position());
}

void CoroutineAnimations::SetAlpha(float alpha) {
  const FingerReference& finger = Finger();
  if (finger.canvasGr) finger.canvasGr->alpha = alpha;
  for (const auto& pose : {finger.spriteRenderOn, finger.spriteRenderOff}) {
    if (pose) pose->color.a = alpha;
  }
}

void CoroutineAnimations::ShowPose(bool pressed) {
  const FingerReference& finger = Finger();
  finger.on->SetActive(pressed);
  finger.off->SetActive(!pressed);
  if (!pressed || !playTapParticle) return;
  finger.tapParticle->SetActive(false);
  finger.tapParticle->SetActive(true);
}

void CoroutineAnimations::HideFingers() {
  for (const FingerReference* finger : {&_parts.uiFinger, &_parts.worldFinger}) {
    for (const auto& part : {finger->on, finger->off, finger->tapParticle}) part->SetActive(false);
  }
  _parts.fingerLeft->SetActive(false);
}

}  // namespace game
