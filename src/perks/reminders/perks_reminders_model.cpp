/*
 * Tests the reminder rules on each update and raises an event when a perk's conditions hold, once
 * per perk until the next stage change. The base class keeps all the rules, and a shorter list of
 * those worth testing, which is empty until the first filtering. The two derived models rebuild
 * that list when booster charges or the backpack's contents change. Stage and scenario events
 * switch the testing on and off.
 */
#include "perks/reminders/perks_reminders_model.hpp"

#include <fmt/format.h>

#include "board/belt/tiles_belt.hpp"
#include "core/conditions/scenario_conditions_parser.hpp"
#include "core/logger.hpp"
#include "economy/level_end/panel_reward.hpp"
#include "engine/data/enum_names.hpp"
#include "level/scenario/scenario_runner.hpp"
#include "perks/backpack/perks_controller.hpp"
#include "perks/boosters/booster_undo.hpp"
#include "perks/boosters/boosters_currency.hpp"
#include "perks/effects/perk_capsule.hpp"

namespace game {
namespace {

// Without a belt the answer is false, so the undo reminder is then left to its conditions.
bool IsNothingToUndo() { return TilesBelt::instance && TilesBelt::instance->_boosterUndo->ActionsLogger().IsEmpty(); }

}  // namespace

PerksRemindersModel::PerksRemindersModel(const std::vector<DataLayer::PerkConditionsPair>& rules,
                                         const Event<PERKS>& completed)
    : _allConditions(ScenarioConditionsParser::ParseConditions(rules)), _completed(completed) {
  ScenarioRunner::PlayableStageChanged.Add(this, [this](int stage) {
    _alreadyShownReminders.clear();
    // Stage 0 doesn't count as play, so nothing is tested until stage 1.
    _isScenarioInProgress = stage > 0;
  });
  ScenarioRunner::PlayableStageFinished.Add(this, [this] { _isScenarioInProgress = false; });
  ScenarioRunner::ScenarioFinished.Add(this, [this] { _isScenarioInProgress = false; });
  // Resumes the testing but leaves the shown reminders alone, so those perks stay silent.
  ScenarioRunner::PlayOnApproved.Add(this, [this] { _isScenarioInProgress = true; });
}

// The pointers stay valid because _allConditions is const and its elements never move.
void PerksRemindersModel::KeepConditionsFor(const std::set<PERKS>& perks) {
  _conditionsForExistingPerks.clear();
  for (const PerkConditionsPair& rule : _allConditions) {
    if (perks.contains(rule._perkType)) _conditionsForExistingPerks.push_back(&rule);
  }
}

void PerksRemindersModel::OnUpdate() {
  if (!_isScenarioInProgress) return;
  for (const PerkConditionsPair* rule : _conditionsForExistingPerks) {
    const auto& [type, conditions] = *rule;
    if (_alreadyShownReminders.contains(type)) continue;
    // Skipped without being marked as shown, so it is tested again on the next update.
    if (type == PERKS::PERK_BOOSTER_UNDO && IsNothingToUndo()) continue;
    if (!AllHold(conditions)) continue;
    // Marked before the event is raised. If two rules name the same perk and both hold, the second
    // is skipped in the same pass.
    _alreadyShownReminders.insert(type);
    // Handlers must not lead back to KeepConditionsFor, which clears the list this loop is
    // walking.
    _completed(type);
  }
}

// The event belongs to the interface, the first base, so it is already constructed when the second
// base stores a reference to it.
PerksPanelRemindersModel::PerksPanelRemindersModel(const PerksRemindersSettings& settings)
    : PerksRemindersModel(settings.conditions, ConditionCompleted) {
  Boosters_Currency::BoostersChargesCountChanged.Add(this, &PerksPanelRemindersModel::FilterConditionsByExistingPerks);
}

void PerksPanelRemindersModel::FilterConditionsByExistingPerks() {
  std::set<PERKS> boostersWithChargesAvailable;
  for (const PerkConditionsPair& rule : _allConditions) {
    const auto type = Boosters_Currency::PerkToBooster.find(rule._perkType);
    // A rule whose perk has no booster is logged and left out; the other rules are still
    // considered.
    if (type == Boosters_Currency::PerkToBooster.end()) {
      Logger::Error(fmt::format(
          "PerksPanelRemindersModel.FilterConditionsByExistingPerks() error: can't get booster for perk {}.",
          EnumName(rule._perkType)));
    } else if (const auto booster = Boosters_Currency::GetBoosterByType(type->second); booster && booster->IsEnough()) {
      boostersWithChargesAvailable.insert(rule._perkType);
    }
  }
  KeepConditionsFor(boostersWithChargesAvailable);
}

BackpackReminderModel::BackpackReminderModel(const BackpackRemindersSettings& settings)
    : PerksRemindersModel(settings.conditions, ConditionCompleted),
      _bubbleLifetimeSec(settings.backpackReminderBubbleLifetimeSec) {
  Panel_Reward::BackpackPerksChanged.Add(this, &BackpackReminderModel::FilterConditionsByExistingPerks);
  PerksController::OnPerkUsed.Add(this, &BackpackReminderModel::FilterConditionsByExistingPerks);
  // A level that was given up leaves its backpack behind without a word.
  ScenarioRunner::PlayableStageChanged.Add(this, [this](int /*stage*/) { FilterConditionsByExistingPerks(); });
}

void BackpackReminderModel::FilterConditionsByExistingPerks() {
  std::set<PERKS> withUsesLeft;
  // With no runner or no reward panel the set stays empty, and so no rule is tested.
  if (const auto runner = ScenarioRunner::Instance; runner && runner->panelReward) {
    for (const auto& perk : runner->panelReward->selected) {
      // A perk with 0 uses is left out, and several entries of one type collapse into one.
      if (perk->slot->getValue() > 0) withUsesLeft.insert(perk->slot->getPerkType());
    }
  }
  KeepConditionsFor(withUsesLeft);
}

}  // namespace game
