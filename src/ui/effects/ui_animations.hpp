// The pops and fades that the screens share.
#pragma once

#include "core/prelude.hpp"

namespace game {

struct UIAnimationSettings {
  static constexpr float AnimationDuration = 0.35f;
  static constexpr Easing AnimationEase = ease::OutBack{};
  static constexpr float kStagger = 0.1f;
  static constexpr float kFadeTime = 0.1f;
  static constexpr float kShrinkTime = 0.1f;
};

// The parts of one element that the animations move.
class ReferenceUI final : public Component {
 public:
  int index = -1;
  // The own node when unset.
  Ref<Node> rc;
  Ref<Node> childRc;
  Ref<CanvasGroup> cg;
  Ref<Image> img;
  Ref<Text> bodyTextMesh;
  Ref<Text> bodyText;
  Ref<Button> btn;

 private:
  void OnAttach() override { rc = node(); }
};

struct TweenAnimations {
  // Fades the element in or out and switches its node with it.
  static void FilterToggle(bool value, Ref<ReferenceUI> r, float duration, bool blockRaycast, float fadeDelay);
  static void ShowHideAnim(bool value, Ref<ReferenceUI> r, float delay);
};

struct CommonAnimations {
  static void PlayButtonAppearance(Node& t, float delay);
  // Kills the node's tweens and grows it from nothing with an overshoot.
  static Tween PopIn(Node& t, float delay = 0, float seconds = UIAnimationSettings::AnimationDuration);
  static void PopInOneByOne(const Refs<Node>& targets, float seconds = UIAnimationSettings::AnimationDuration);
};

// Scales and fades its own node.
class TransparencyAndScaleAnimation final : public Component {
 public:
  float _appearanceDelaySec = 0.65f;
  float _scaleUpDurationSec = 0.35f;
  // The two fades are named the other way round from what they time.
  float _fadeOutDurationSec = 0.5f;
  float _fadeInDurationSec = 0.08f;
  float _scaleDownDurationSec = 0.1f;

  void PlayAppearance();
  void PlayDisppearance();
  void ResetAllAnimatedElements();

 private:
  void OnAttach() override;

  Ref<CanvasGroup> _canvasGroup;
};

// Fades the node's image whenever it is shown.
class ImageFade final : public Component {
 public:
  ImageFade(float fadeDelay, float startValue, float endValue)
      : _fadeDelay(fadeDelay), _startValue(startValue), _endValue(endValue) {}

 private:
  void OnEnable() override;

  float _fadeDelay;
  float _startValue;
  float _endValue;
};

// A fade of the node's canvas group so quick that it only takes the edge off a switch.
class CanvasGroup_Alpha final : public Component {
 public:
  void Shift(float end);

 private:
  void OnAttach() override;
  void OnUpdate() override;

  Ref<CanvasGroup> _cg;
  float _alpha = 1;
  float _alpha0 = 1;
  float _time = 0;
};

}  // namespace game
