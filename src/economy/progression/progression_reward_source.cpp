/*
 * Takes one reward source through its states: Appear leads up to SpawningRewards, and Leave,
 * started when the dialog enters ProcessingRewards, ends by destroying the node. The view on the
 * node sets the length of both timed waits.
 */
#include "economy/progression/progression_reward_source.hpp"

#include "economy/progression/claim_progression_reward_dialog.hpp"

namespace game {

void ProgressionRewardSource::SetClaimProgressionRewardDialog(Ref<IClaimProgressionRewardDialog> dialog) {
  _rewardDialog = dialog;
  dialog->StateChanged.Add(this, [this](ClaimProgressionRewardDialogState state) {
    if (state == ClaimProgressionRewardDialogState::ProcessingRewards) StartRoutine(Leave());
  });
}

void ProgressionRewardSource::ChangeState(ProgressionRewardSourceState newstate) {
  // The new state is stored before the event goes out, and setting the same state again raises
  // none.
  if (std::exchange(_state, newstate) != newstate) StateChanged(newstate);
}

Routine ProgressionRewardSource::Appear() {
  ChangeState(ProgressionRewardSourceState::Initializing);
  co_await NextFrame();
  ChangeState(ProgressionRewardSourceState::Appearing);
  co_await Seconds(_rewardView->AppearDelay());
  ChangeState(ProgressionRewardSourceState::SpawningRewards);
}

Routine ProgressionRewardSource::Leave() {
  ChangeState(ProgressionRewardSourceState::Processing);
  co_await Seconds(_rewardView->ProcessingDelay());
  ChangeState(ProgressionRewardSourceState::Destroying);
  node().Destroy();
}

}  // namespace game
