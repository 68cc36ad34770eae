// Paces the progression bar through one won level's step, and opens the claim dialog of a full segment.
#pragma once

#include "core/prelude.hpp"
#include "economy/progression/progression_step.hpp"

namespace game {

enum class ProgressionRewardState {
  none,
  initializing,
  spawning,
  filling,
  completedFail,
  completedSuccess,
  opening,
  done,
};

class RewardDataStateAdvancer final : public Object {
 public:
  explicit RewardDataStateAdvancer(const ProgressionStep& step) : _step(step) {}

  Event<ProgressionRewardState> StateChanged;

  ProgressionRewardState State() const { return _state; }
  // Every frame, until the state is `done`.
  void Advance();

 private:
  void OpenDialog();
  void ChangeState(ProgressionRewardState state);

  ProgressionStep _step;
  ProgressionRewardState _state = ProgressionRewardState::initializing;
  double _nextAdvance = 0;
};

}  // namespace game
