// Moves the progression bar one step for every won level, and pays the reward of a full segment.
#pragma once

#include "core/prelude.hpp"
#include "economy/progression/progression_step.hpp"

namespace game {

class ClaimProgressionRewardDialog;
class IResourcesModel;
class IUserProfile;
class ProgressionRewardsData;
struct ProgressionRewardsSettings;

// The segment in which a player stands after winning that many campaign levels.
RewardData SegmentAfter(int levelsWon, const ProgressionRewardsSettings& settings);

class ProgressionRewardsModel final : public Object {
 public:
  ProgressionRewardsModel(ProgressionRewardsData& data, const ProgressionRewardsSettings& settings,
                          Template claimDialog, IResourcesModel& wallet, const IUserProfile& profile);

  // The whole step of the level just won, claim included, so that no save can fall inside it.
  ProgressionStep CompleteLevel();
  // Presents the reward of a step that filled its segment.
  Ref<ClaimProgressionRewardDialog> CreateClaimRewardWindow(const ProgressionStep& step) const;

  static RewardData CreateRewardData(int max, int current, ProgressionRewardType type);
  void DebugSetRewardData(const RewardData& data);

 private:
  void CreateProgressionRewardNew();
  void Progress();
  ChestContent ClaimRewards();
  void ResetRewardProgressionData();
  void TryLoopVariantToStart();

  ProgressionRewardsData& _data;
  const ProgressionRewardsSettings& _settings;
  Template _claimDialog;
  IResourcesModel& _wallet;
  const IUserProfile& _profile;
};

// The claim dialog's template, for the catalogue.
Node& BuildClaimProgressionRewardDialog(Node& parent);

}  // namespace game
