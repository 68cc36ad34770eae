// Reminder rules as the remote configuration writes them. A rule holds when all of its conditions do.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace game {

struct ScenarioCondition {
  std::string type;
  std::vector<std::string> values;
};
BOOST_DESCRIBE_STRUCT(ScenarioCondition, (), (type, values))

struct ConditionsSet {
  std::vector<ScenarioCondition> conditions;
};
BOOST_DESCRIBE_STRUCT(ConditionsSet, (), (conditions))

namespace DataLayer {

// The text form of `game::PerkConditionsPair`.
struct PerkConditionsPair {
  std::string perkType;
  std::vector<ScenarioCondition> conditions;
};
BOOST_DESCRIBE_STRUCT(PerkConditionsPair, (), (perkType, conditions))

}  // namespace DataLayer
}  // namespace game
