/*
 * Pops up a pulsating bubble for a perk the reminder model reports, and takes it away on a
 * timeout, a click, a stage or scenario event, or when the backpack opens. BackpackRemindersView
 * listens to those events and reuses inactive bubbles before it instantiates more. Each bubble
 * then runs by itself: tween completions drive its scale, and OnUpdate its timeout and rotation.
 */
#include "perks/reminders/backpack_reminders_view.hpp"

#include <fmt/format.h>

#include "core/game.hpp"
#include "core/logger.hpp"
#include "engine/data/enum_names.hpp"
#include "engine/motion/tweens.hpp"
#include "engine/scene/clock.hpp"
#include "engine/widgets/image.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/backpack/backpack_controller.hpp"
#include "perks/effects/perks_library.hpp"
#include "perks/reminders/perks_reminders_model.hpp"

namespace game {

void BackpackReminderView::Show(PERKS type, Ref<BackpackController> backpack, float lifetimeSec) {
  _perkType = type;
  _backpackController = backpack;
  const auto perk = PerksLibrary::GetPerk(type);
  if (!perk) {
    Logger::Error(fmt::format("Can't find icon for perk type {}", EnumName(type)));
    // An inactive bubble counts as idle, so TryGetReminderView can hand this one out again.
    node().SetActive(false);
    return;
  }
  _perkIcon->picture = perk->_visual;
  // Counted from the start of the growth: shown at 100 with a lifetime of 5, the bubble starts to
  // shrink at 105, and the first 0.3 seconds went into growing.
  _hideTime = clocks::Time() + lifetimeSec;
  node().SetActive(true);
  node().SetLocalScale(0);
  tween::Scale(node(), 1.0f, AnimationDurationSec).Ease(ease::InOutSine).OnComplete(this, [this] { PulsateScaleUp(); });
}

// This and PulsateScaleDown start each other on completion, an endless loop that stops when the
// node's tweens are killed.
void BackpackReminderView::PulsateScaleUp() {
  tween::Scale(node(), PulsationScale, PulsationPeriodSec).Ease(ease::OutBack{}).OnComplete(this, [this] {
    PulsateScaleDown();
  });
}

void BackpackReminderView::PulsateScaleDown() {
  tween::Scale(node(), 1.0f, PulsationPeriodSec).Ease(ease::OutBack{}).OnComplete(this, [this] { PulsateScaleUp(); });
}

void BackpackReminderView::Hide() {
  // OnUpdate still runs while the bubble shrinks; with the old time it would call Hide again each
  // frame and restart the shrinking.
  _hideTime = kNever;
  tween::Kill(node());
  tween::Scale(node(), 0.0f, AnimationDurationSec).Ease(ease::InOutSine).OnComplete(this, [this] {
    node().SetActive(false);
  });
}

void BackpackReminderView::OnButtonClick() {
  Hide();
  _backpackController->Toggle();
}

void BackpackReminderView::OnUpdate() {
  if (clocks::Time() >= _hideTime) Hide();
  RecalculateRotation();
}

void BackpackReminderView::RecalculateRotation() {
  const Node& backpack = _backpackController->node();
  node().SetRotation(LookRotation(backpack.forward(), node().position() - backpack.position()));
  // Set after the bubble has turned, so that the picture stays upright.
  _perkIcon->node().SetRotation(kNoRotation);
}

void BackpackRemindersView::OnCreate() {
  Game::Instance()->BackpackReminderModel().ConditionCompleted.Add(this, &BackpackRemindersView::ActivatePerkReminder);
  ScenarioRunner::PlayableStageFinished.Add(this, &BackpackRemindersView::HideAllReminders);
  ScenarioRunner::ScenarioFinished.Add(this, &BackpackRemindersView::HideAllReminders);
  // A restart finishes no stage.
  ScenarioRunner::PlayableStageChanged.Add(this, [this](int /*stage*/) { HideAllReminders(); });
  _backpackController->Opened.Add(this, &BackpackRemindersView::OnBackpackOpened);
}

void BackpackRemindersView::ActivatePerkReminder(PERKS type) {
  // A bubble is an invitation to open the backpack.
  if (!IsLive() || _backpackController->IsFrozen() || _backpackController->IsOpen()) return;
  if (const auto view = TryGetReminderView(type)) {
    view->Show(type, _backpackController, Game::Instance()->BackpackReminderModel().BubbleLifetimeSec());
  }
}

// An idle bubble is only remembered, since a later one may already show this perk. A shrinking
// bubble is still active and counts as showing it.
Ref<BackpackReminderView> BackpackRemindersView::TryGetReminderView(PERKS type) {
  Ref<BackpackReminderView> idle;
  for (const auto& view : _views) {
    if (view->node().activeSelf() && view->PerkType() == type) return {};
    if (!view->node().activeSelf() && !idle) idle = view;
  }
  return idle ? idle : _views.emplace_back(Instantiate(_prototype, node()).Get<BackpackReminderView>());
}

void BackpackRemindersView::HideAllReminders() {
  for (const auto& view : _views) view->node().SetActive(false);
}

}  // namespace game
