// The remote limits on rerolling a perk offer.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace game {

struct PerksRerollSettings {
  // Counted from 1.
  int minLevelRequiredForPerksReroll = 0;
  std::vector<int> stagesWhereRerollAvailable;
  int maxRerollsPerStage = 0;
  // A flag: on above 0.
  int afterRerollDisableForCurrentLevel = 0;
};
BOOST_DESCRIBE_STRUCT(PerksRerollSettings, (),
                      (minLevelRequiredForPerksReroll, stagesWhereRerollAvailable, maxRerollsPerStage,
                       afterRerollDisableForCurrentLevel))

struct PerksSettings {
  PerksRerollSettings perksReroll;
};
BOOST_DESCRIBE_STRUCT(PerksSettings, (), (perksReroll))

}  // namespace game
