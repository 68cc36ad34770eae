// Turns reminder rules into conditions. A bad entry is reported and left out; nothing throws.
#pragma once

#include "core/conditions/scenario_condition.hpp"
#include "core/conditions/scenario_condition_base.hpp"

namespace game::ScenarioConditionsParser {

std::shared_ptr<ScenarioConditionBase> Parse(const ScenarioCondition& condition);
ScenarioConditions ParseConditions(const std::vector<ScenarioCondition>& conditions);
std::vector<PerkConditionsPair> ParseConditions(const std::vector<DataLayer::PerkConditionsPair>& pairs);

}  // namespace game::ScenarioConditionsParser
