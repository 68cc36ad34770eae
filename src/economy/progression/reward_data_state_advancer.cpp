/*
 * Walks one won level's step through its states, at most one per half second however often Advance
 * is called, and raises StateChanged on the way. A full segment goes through the claim dialog, and
 * there the dialog's closing, not the clock, leads to `done`.
 */
#include "economy/progression/reward_data_state_advancer.hpp"

#include "core/game.hpp"
#include "economy/progression/claim_progression_reward_dialog.hpp"
#include "economy/progression/progression_rewards_model.hpp"
#include "engine/scene/clock.hpp"

namespace game {
namespace {
constexpr double kAdvanceDelay = 0.5;
}

void RewardDataStateAdvancer::Advance() {
  using enum ProgressionRewardState;
  if (clocks::Time() < _nextAdvance) return;
  _nextAdvance = clocks::Time() + kAdvanceDelay;
  switch (_state) {
    case initializing:
      return ChangeState(spawning);
    case spawning:
      return ChangeState(filling);
    case filling:
      // With a Max of 5, a Current of 5 goes on to the dialog and a Current of 4 ends without one.
      return ChangeState(_step.segment.IsFull() ? completedSuccess : completedFail);
    case completedFail:
      return ChangeState(done);
    // `opening` has no case here, so further calls change nothing until the dialog reports
    // Closing.
    case completedSuccess:
      ChangeState(opening);
      return OpenDialog();
    default:
      return;
  }
}

// The sequence goes on while the dialog is still fading.
void RewardDataStateAdvancer::OpenDialog() {
  const auto dialog = Game::Instance()->ProgressionRewardsModel().CreateClaimRewardWindow(_step);
  dialog->StateChanged.Add(this, [this](ClaimProgressionRewardDialogState state) {
    if (state == ClaimProgressionRewardDialogState::Closing) ChangeState(ProgressionRewardState::done);
  });
}

void RewardDataStateAdvancer::ChangeState(ProgressionRewardState state) {
  // The new state is stored before the event is raised, so a listener that asks State() gets the
  // new one.
  if (std::exchange(_state, state) != state) StateChanged(state);
}

}  // namespace game
