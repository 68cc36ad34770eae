#include "economy/progression/progression_rewards_settings.hpp"

#include "economy/wallet/saturate.hpp"

namespace game {

int ProgressionRewardsSettings::SegmentSize(int index) const {
  return index < std::ssize(RewardsProgressSizes) ? std::max(RewardsProgressSizes[index], 0) : 0;
}

void ProgressionRewardsSettings::CalculateThresholdsForUnlocks() {
  LocationUnlockedAtLevel = SegmentSize(0);
  BackpackUnlockedAtLevel = SegmentSize(1) > 0 ? SaturatedSum(SegmentSize(0), SegmentSize(1)) : 0;
}

}  // namespace game
