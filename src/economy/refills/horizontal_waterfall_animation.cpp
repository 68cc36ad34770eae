/*
 * Scales a node and its elements on one timeline per direction, owned by the component. Either
 * direction first kills what the other left running, so two timelines never pull at the same
 * scales.
 */
#include "economy/refills/horizontal_waterfall_animation.hpp"

#include "engine/motion/tweens.hpp"
#include "ui/effects/ui_animations.hpp"

namespace game {
namespace {

constexpr float kRootAppearanceDuration = 0.15f;
constexpr float kElementsAppearanceDuration = 0.15f;
constexpr float kRootDisappearanceDuration = 0.07f;
constexpr float kElementsDisappearanceDuration = 0.1f;

}  // namespace

void HorizontalWaterfallAnimation::PlayAppearance(Action callback) {
  tween::Kill(this);
  node().SetActive(true);
  node().SetLocalScale(0);
  const Sequence timeline(this);
  timeline.Insert(0, tween::Scale(node(), 1, kRootAppearanceDuration).Ease(ease::OutBack{}));
  // The first element starts at 0.15 s, when the node has reached full size, and the next ones
  // follow a stagger apart.
  float at = kRootAppearanceDuration;
  for (const Ref<Node>& element : _animatedElementsContainer) {
    element->SetLocalScale(0);
    timeline.Insert(at, tween::Scale(*element, 1, kElementsAppearanceDuration).Ease(ease::OutBack{}));
    at += UIAnimationSettings::kStagger;
  }
  if (callback) timeline.OnComplete(this, std::move(callback));
}

void HorizontalWaterfallAnimation::PlayDisappearance(Action callback) {
  tween::Kill(this);
  const Sequence timeline(this);
  float at = 0;
  for (const Ref<Node>& element : _animatedElementsContainer) {
    timeline.Insert(at, tween::Scale(*element, 0, kElementsDisappearanceDuration));
    at += UIAnimationSettings::kStagger;
  }
  // Appended, so the node shrinks after the last element is gone. The callback comes after the
  // deactivation and finds the node already hidden.
  timeline.Append(tween::Scale(node(), 0, kRootDisappearanceDuration)).OnComplete(this, [this, callback] {
    node().SetActive(false);
    if (callback) callback();
  });
}

}  // namespace game
