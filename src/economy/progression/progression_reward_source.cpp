#include "economy/progression/progression_reward_source.hpp"

#include "economy/progression/claim_progression_reward_dialog.hpp"

namespace game {

void ProgressionRewardSource::SetClaimProgressionRewardDialog(Ref<IClaimProgressionRewardDialog> dialog) {
  _rewardDialog = dialog;
  dialog->StateChanged.Add(this, [this](ClaimProgressionRewardDialogState state) {
    if (state == ClaimProgressionRewardDialogState::ProcessingRewards) StartRoutine(Leave());
  });
}

Routine ProgressionRewardSource::Appear() {
  StateChanged(ProgressionRewardSourceState::Initializing);
  co_await NextFrame();
  StateChanged(ProgressionRewardSourceState::Appearing);
  co_await Seconds(node().Get<IRewardViewSource>()->AppearDelay());
  StateChanged(ProgressionRewardSourceState::SpawningRewards);
}

Routine ProgressionRewardSource::Leave() {
  StateChanged(ProgressionRewardSourceState::Processing);
  co_await Seconds(node().Get<IRewardViewSource>()->ProcessingDelay());
  StateChanged(ProgressionRewardSourceState::Destroying);
  node().Destroy();
}

}  // namespace game
