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
  closing,
};

class IRewardDataStateAdvancer {
 public:
  virtual ~IRewardDataStateAdvancer() = default;

  Event<ProgressionRewardState> StateChanged;

  virtual ProgressionRewardState State() const = 0;
  // Every frame, until the state is `done`.
  virtual void Advance() = 0;
};

class RewardDataStateAdvancer final : public Object, public IRewardDataStateAdvancer {
 public:
  explicit RewardDataStateAdvancer(const ProgressionStep& step) : _step(step) {}

  ProgressionRewardState State() const override { return _state; }
  void Advance() override;

 private:
  static constexpr ProgressionRewardState kInitialState = ProgressionRewardState::initializing;

  void OpenDialog();
  void ChangeState(ProgressionRewardState state);

  ProgressionStep _step;
  ProgressionRewardState _state = kInitialState;
  double _nextAdvance = 0;
};

}  // namespace game
