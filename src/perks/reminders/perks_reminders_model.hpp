// Decides when an idle player is reminded of a booster or a backpack perk: each at most once a stage.
#pragma once

#include <set>
#include <vector>

#include "core/conditions/scenario_condition_base.hpp"
#include "core/prelude.hpp"
#include "perks/perks.hpp"
#include "perks/reminders/reminders_settings.hpp"

namespace game {

class IPerksPanelRemindersModel {
 public:
  virtual ~IPerksPanelRemindersModel() = default;

  Event<PERKS> ConditionCompleted;
};

class IBackpackReminderModel {
 public:
  virtual ~IBackpackReminderModel() = default;

  Event<PERKS> ConditionCompleted;

  virtual float BubbleLifetimeSec() const = 0;
};

class PerksRemindersModel : public Object {
 public:
  void OnUpdate();

 protected:
  PerksRemindersModel(const std::vector<DataLayer::PerkConditionsPair>& rules, const Event<PERKS>& completed);

  // From now on only the rules for these perks are tested.
  void KeepConditionsFor(const std::set<PERKS>& perks);

  const std::vector<PerkConditionsPair> _allConditions;

 private:
  const Event<PERKS>& _completed;
  std::vector<const PerkConditionsPair*> _conditionsForExistingPerks;
  std::set<PERKS> _alreadyShownReminders;
  bool _isScenarioInProgress = false;
};

// Reminds of the boosters that have charges.
class PerksPanelRemindersModel final : public IPerksPanelRemindersModel, public PerksRemindersModel {
 public:
  explicit PerksPanelRemindersModel(const PerksRemindersSettings& settings);

  void FilterConditionsByExistingPerks();
};

// Reminds of the backpack's perks that have uses left.
class BackpackReminderModel final : public IBackpackReminderModel, public PerksRemindersModel {
 public:
  explicit BackpackReminderModel(const BackpackRemindersSettings& settings);

  float BubbleLifetimeSec() const override { return _bubbleLifetimeSec; }
  void FilterConditionsByExistingPerks();

 private:
  float _bubbleLifetimeSec;
};

}  // namespace game
