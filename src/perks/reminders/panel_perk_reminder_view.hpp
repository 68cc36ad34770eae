// Bounces a booster button when the idle player is reminded of it.
#pragma once

#include "core/prelude.hpp"
#include "perks/perks.hpp"

namespace game {

// One instance serves one perk, and ignores reminders of others.
class PanelPerkReminderView final : public Component {
 public:
  // The highest movement number, counted from 0, so 3 gives four movements and the last one ends
  // at rest.
  static constexpr int AnimationMovementsCount = 3;
  static constexpr float AnimationVerticalPath = 35;
  static constexpr float SingleAnimationMovementDuration = 0.2f;

  PanelPerkReminderView(PERKS perkType, Ref<Node> bouncing) : _perkType(perkType), _root(bouncing) {}

  void StartAnimation();
  void StopAnimation();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnReminderConditionCompleted(PERKS type);
  void AnimationCycle();

  PERKS _perkType;
  Ref<Node> _root;
  Vec2 _restingPosition{0};
  // Number of the next movement: even goes up, odd comes back.
  int _movementNumber = 0;
  bool _isAnimationInProgress = false;
};

}  // namespace game
