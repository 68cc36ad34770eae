// Takes the claim dialog's key, backpack or chest through its states, at the pace of the view on its node.
#pragma once

#include "economy/progression/i_progression_reward_view_source.hpp"

namespace game {

class ProgressionRewardSource final : public Component, public IProgressionRewardViewSource {
 public:
  void SetClaimProgressionRewardDialog(Ref<IClaimProgressionRewardDialog> dialog);
  Ref<IClaimProgressionRewardDialog> RewardDialog() const override { return _rewardDialog; }

 private:
  void OnCreate() override { _rewardView = node().Get<IRewardViewSource>(); }
  void OnStart() override { StartRoutine(Appear()); }
  void ChangeState(ProgressionRewardSourceState newstate);
  Routine Appear();
  Routine Leave();

  Ref<IClaimProgressionRewardDialog> _rewardDialog;
  Ref<IRewardViewSource> _rewardView;
  ProgressionRewardSourceState _state = ProgressionRewardSourceState::None;
};

}  // namespace game
