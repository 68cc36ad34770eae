// The remote rules by which an idle player is pointed to a booster or to a perk in the backpack.
#pragma once

#include "core/conditions/scenario_condition.hpp"

namespace game {

struct PerksRemindersSettings {
  std::vector<DataLayer::PerkConditionsPair> conditions;
};
BOOST_DESCRIBE_STRUCT(PerksRemindersSettings, (), (conditions))

struct BackpackRemindersSettings {
  float backpackReminderBubbleLifetimeSec = 0;
  std::vector<DataLayer::PerkConditionsPair> conditions;
};
BOOST_DESCRIBE_STRUCT(BackpackRemindersSettings, (), (backpackReminderBubbleLifetimeSec, conditions))

}  // namespace game
