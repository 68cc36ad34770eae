/*
 * Reads the segment sizes with bad entries as 0 and derives the unlock levels from the first two.
 */
#include "economy/progression/progression_rewards_settings.hpp"

#include "economy/wallet/saturate.hpp"

namespace game {
namespace {

constexpr int kTutorialProgressionRewardSizeIndex = 0;
constexpr int kBackpackUnlockProgressionRewardSizeIndex = 1;

}  // namespace

int ProgressionRewardsSettings::SegmentSize(int index) const {
  return index < std::ssize(RewardsProgressSizes) ? std::max(RewardsProgressSizes[index], 0) : 0;
}

void ProgressionRewardsSettings::CalculateThresholdsForUnlocks() {
  LocationUnlockedAtLevel = SegmentSize(kTutorialProgressionRewardSizeIndex);
  const int toBackpack = SegmentSize(kBackpackUnlockProgressionRewardSizeIndex);
  // Sizes 3 and 5 put the backpack at level 8; without a second size it stays 0, whatever the
  // first one is.
  BackpackUnlockedAtLevel = toBackpack > 0 ? SaturatedSum(LocationUnlockedAtLevel, toBackpack) : 0;
}

}  // namespace game
