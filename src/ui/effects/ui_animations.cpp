/*
 * Shows and hides interface elements by tweening a node's scale and its canvas group's alpha side
 * by side. `Appear` and `Disappear` hold the shared motion, and `ShowHideAnim` and
 * `TransparencyAndScaleAnimation` feed them their own timings. Both kill the running tweens before
 * they start new ones, so the latest call wins. `FilterToggle` and `ImageFade` only fade, and
 * `CanvasGroup_Alpha` steps its fade by hand in `OnUpdate` instead of using a tween.
 */
#include "ui/effects/ui_animations.hpp"

#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/image.hpp"

namespace game {
namespace {

using Timing = UIAnimationSettings;

constexpr float kButtonPopTime = 0.25f;
constexpr float kShowFadeTime = 0.5f;
constexpr float kHideFadeTime = 0.08f;
constexpr float kShiftTime = 0.02f;

void Appear(Node& node, CanvasGroup& group, float delay, float growTime, float fadeTime) {
  CommonAnimations::PopIn(node, delay, growTime);
  // `PopIn` has killed the node's tweens only; the group is a tween target of its own, and an old
  // fade would fight the new one.
  tween::Kill(group);
  group.alpha = 0;
  tween::Fade(group, 1, fadeTime).Ease(Timing::AnimationEase).Delay(delay);
}

// The scale restarts from 1 even when a growth was cut short, while the alpha fades from wherever
// it stands. The node stays active at scale 0.
void Disappear(Node& node, CanvasGroup& group, float shrinkTime, Easing shrinkEase, float fadeTime) {
  tween::Kill(node);
  tween::Kill(group);
  tween::Fade(group, 0, fadeTime);
  node.SetLocalScale(1);
  tween::Scale(node, 0, shrinkTime).Ease(shrinkEase);
}

}  // namespace

void TweenAnimations::FilterToggle(bool value, Ref<ReferenceUI> r, float duration, bool blockRaycast, float fadeDelay) {
  if (!r || !r->cg || r->node().activeSelf() == value) return;
  // Killing runs the earlier fade's handler, so a fade in that is cut short by a hide jumps to
  // alpha 1 and the hide starts from there.
  tween::Kill(r->cg);
  if (value) r->node().SetActive(true);
  // On kill, so that an interrupted fade snaps to its end too.
  tween::Fade(*r->cg, value ? 1 : 0, duration).Delay(fadeDelay).OnKill(r, [r, value, blockRaycast] {
    if (blockRaycast) r->cg->blocksTouch = value;
    r->cg->alpha = value ? 1 : 0;
    r->node().SetActive(value);
  });
}

void TweenAnimations::ShowHideAnim(bool value, Ref<ReferenceUI> r, float delay) {
  if (!r || !r->cg) return;
  if (value) return Appear(*r->rc, *r->cg, delay, Timing::AnimationDuration, kShowFadeTime);
  Disappear(*r->rc, *r->cg, Timing::kShrinkTime, ease::InCubic, kHideFadeTime);
}

Tween CommonAnimations::PopIn(Node& t, float delay, float seconds) {
  tween::Kill(t);
  t.SetLocalScale(0);
  return tween::Scale(t, 1, seconds).Ease(Timing::AnimationEase).Delay(delay);
}

void CommonAnimations::PlayButtonAppearance(Node& t, float delay) { PopIn(t, delay, kButtonPopTime); }

void CommonAnimations::PopInOneByOne(const Refs<Node>& targets, float seconds) {
  float delay = 0;
  for (const Ref<Node>& target : targets) {
    if (target) PopIn(*target, delay, seconds);
    // An empty entry still takes its turn: with a step of 0.1 s the third target starts at 0.2 s
    // even if the second is missing.
    delay += Timing::kStagger;
  }
}

void TransparencyAndScaleAnimation::OnAttach() { _canvasGroup = node().GetOrAdd<CanvasGroup>(); }

void TransparencyAndScaleAnimation::PlayAppearance() {
  Appear(node(), *_canvasGroup, _appearanceDelaySec, _scaleUpDurationSec, _fadeOutDurationSec);
}

void TransparencyAndScaleAnimation::PlayDisppearance() {
  Disappear(node(), *_canvasGroup, _scaleDownDurationSec, Timing::AnimationEase, _fadeInDurationSec);
}

void TransparencyAndScaleAnimation::ResetAllAnimatedElements() { tween::Kill(node()); }

void ImageFade::OnEnable() {
  const Ref<Image> image = node().Get<Image>();
  if (!image) return;
  image->color.a = _startValue;
  After(_fadeDelay, [this, image] { tween::Fade(*image, _endValue, Timing::kFadeTime); });
}

void CanvasGroup_Alpha::OnAttach() { _cg = node().GetOrAdd<CanvasGroup>(); }

void CanvasGroup_Alpha::Shift(float end) {
  _time = 1;
  _alpha = end;
  // Starting from the current alpha lets a call in the middle of a shift carry on without a jump.
  _alpha0 = _cg->alpha;
}

void CanvasGroup_Alpha::OnUpdate() {
  if (_time <= 0) return;
  // `_time` is the share still to go. A frame of 0.005 s takes off 0.005 / 0.02 = 0.25, which puts
  // the alpha a quarter of the way; a frame of 0.02 s or more ends the shift at once, and the
  // clamp keeps it from overshooting.
  _time = std::max(_time - clocks::Delta() / kShiftTime, 0.0f);
  _cg->alpha = Lerp(_alpha0, _alpha, 1 - _time);
}

}  // namespace game
