// The developer's jump to any level, of the campaign or of master mode.
#pragma once

#include "economy/progression/reward_data.hpp"

namespace game {

class IUserProfile;
class UserProfile;
struct ProgressionRewardsSettings;
struct PuzzleByLevelPool;

namespace DebugLevelSelector {

// `levelSelection` counts on from the campaign into master mode. The scene is loaded anew, at the level's first stage.
void SetDebugLevelProgressData(int levelSelection, UserProfile& userProfile, const PuzzleByLevelPool& puzzles);
int DebugCalculateMasterModeIndex(const IUserProfile& profile);
// Where the progression bar stands at that level.
RewardData ProgressRewardData(const ProgressionRewardsSettings& settings, int campaignLevel, int levelSelection);
void SetProgressRewardData(const IUserProfile& profile, int levelSelection);
void RefreshBoosterLabels(int level);

}  // namespace DebugLevelSelector
}  // namespace game
