/*
 * Bounces a node when the model reports the perk this view was made for. It listens only while
 * enabled. Each finished tween calls AnimationCycle again, until the movement count passes its
 * limit and StopAnimation puts the node back.
 */
#include "perks/reminders/panel_perk_reminder_view.hpp"

#include "core/game.hpp"
#include "engine/widgets/rect.hpp"
#include "perks/reminders/perks_reminders_model.hpp"

namespace game {

// Every target is computed from this position, so an interrupted bounce can't shift the node for
// good.
void PanelPerkReminderView::OnCreate() { _restingPosition = RectOf(*_root).anchoredPosition(); }

void PanelPerkReminderView::OnEnable() {
  Game::Instance()->PerksPanelRemindersModel().ConditionCompleted.Add(
      this, &PanelPerkReminderView::OnReminderConditionCompleted);
}

void PanelPerkReminderView::OnDisable() {
  if (Game::IsReady()) Game::Instance()->PerksPanelRemindersModel().ConditionCompleted.Remove(this);
  StopAnimation();
}

void PanelPerkReminderView::OnReminderConditionCompleted(PERKS type) {
  if (type == _perkType) StartAnimation();
}

void PanelPerkReminderView::StartAnimation() {
  if (std::exchange(_isAnimationInProgress, true)) {
    // Starts the count afresh, and keeps the direction.
    _movementNumber %= 2;
    return;
  }
  _movementNumber = 0;
  AnimationCycle();
}

void PanelPerkReminderView::StopAnimation() {
  tween::Kill(_root);
  RectOf(*_root).SetAnchoredPosition(_restingPosition);
  _isAnimationInProgress = false;
}

void PanelPerkReminderView::AnimationCycle() {
  // With a limit of 3, movements 0 to 3 run: up, down, up, down, 0.8 seconds in all. The call that
  // finds 4 stops.
  if (_movementNumber > AnimationMovementsCount) {
    StopAnimation();
    return;
  }
  const float height = _movementNumber++ % 2 == 0 ? AnimationVerticalPath : 0;
  tween::MoveAnchored(*_root, _restingPosition + Vec2(0, height), SingleAnimationMovementDuration)
      .Ease(ease::InOutSine)
      .OnComplete(this, [this] { AnimationCycle(); });
}

}  // namespace game
