// One user's hold on the shared finger and spotlight: it owns a target and starts and stops the hint for it.
#pragma once

#include "core/prelude.hpp"
#include "tutorial/hints/finger_type.hpp"

namespace game {

class FingerAnim final : public Component {
 public:
  // Of a target's canvas while the spotlight is on it.
  static constexpr int SortingLayer = 210;

  explicit FingerAnim(Ref<Node> target = {}) : _target(target) {}

  void TrySetNewTarget(Ref<Node> target);
  // Taps on the target, unless it is hidden or a hint already runs.
  void TryStartNewAnimation(Vec2 offset, int layer, float delay, FingerType fingerType);
  void TryToStopAnimation();
  void TryToStartMaskOverlay(Ref<Node> target, float diameter, Vec3 offset = kZero);
  void TryToStopMaskOverlay();
  void CanvasLayerToggle(Ref<Node> target, bool raise);

  Ref<Node> GetTarget() const { return _target; }
  bool AnimationStarted() const { return animStarted; }

 private:
  Ref<Node> _target;
  Ref<Canvas> _targetCanvas;
  bool animStarted = false;
  bool _maskStarted = false;
};

}  // namespace game
