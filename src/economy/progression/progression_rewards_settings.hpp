// The remote settings of the progression bar, and the unlock levels that follow from them.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace game {

struct ProgressionRewardsSettings {
  // Levels to the key, to the backpack and to each chest.
  std::vector<int> RewardsProgressSizes;
  // Rows of coins, undo, shuffle and erase charges.
  std::vector<std::vector<int>> ChestRewards;
  int LocationUnlockedAtLevel = 0;
  // 0 when there is no backpack.
  int BackpackUnlockedAtLevel = 0;

  // 0 for a size that is missing or negative.
  int SegmentSize(int index) const;
  void CalculateThresholdsForUnlocks();
};
BOOST_DESCRIBE_STRUCT(ProgressionRewardsSettings, (), (RewardsProgressSizes, ChestRewards))

}  // namespace game
