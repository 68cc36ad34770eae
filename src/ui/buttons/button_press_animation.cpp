#include "ui/buttons/button_press_animation.hpp"

#include "engine/motion/tweens.hpp"

namespace game {
namespace {

constexpr float ResizeAnimationDuration = 0.2f;
constexpr Vec3 PressedButtonScale{0.9f};
constexpr Vec3 DefaultButtonScale = kOne;

Tween Resize(Ref<Node> node, Vec3 scale) {
  if (!node) return {};
  tween::Kill(node);
  return tween::Scale(*node, scale, ResizeAnimationDuration).Ease(ease::OutBack{});
}

}  // namespace

void ButtonPressAnimation::PlayForward() const { Resize(_resizingTransform, PressedButtonScale); }

// Also when another tween takes the node over, or the button would wait for ever.
void ButtonPressAnimation::PlayBackwards(Action callback) const {
  Resize(_resizingTransform, DefaultButtonScale).OnKill(_resizingTransform, std::move(callback));
}

void ButtonPressAnimation::Rest() const { Resize(_resizingTransform, DefaultButtonScale).Complete(); }

}  // namespace game
