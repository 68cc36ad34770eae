// The bar that fills by one step for every won level, with the reward at its end.
#pragma once

#include <optional>

#include "economy/progression/reward_data_state_advancer.hpp"

namespace game {

class ProgressionRewardBarView final : public Component {
 public:
  struct Parts {
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> filler;
    Ref<Text> barText;
    Ref<Node> icon;
    // By `ProgressionRewardType`: each reward's picture and its name.
    std::array<Refs<Node>, 3> rewards;
  };
  explicit ProgressionRewardBarView(Parts parts) : _parts(std::move(parts)) {}

  // Readies the bar, still unseen, as it stood before the step.
  void SetProgressionReward(const ProgressionStep& step);
  // Plays the step, and its claim if there is one.
  Routine WaitForComplete();
  void CloseBar();
  static float GetFillPercentage(int max, int current) { return static_cast<float>(current) / static_cast<float>(max); }

 private:
  void OnStateChanged(ProgressionRewardState state);
  void ShowCount(int count);

  Parts _parts;
  RewardData _progressionReward;
  std::optional<RewardDataStateAdvancer> _advancer;
};

// Starts hidden.
Ref<ProgressionRewardBarView> BuildProgressionBar(Node& parent, Vec2 position);

}  // namespace game
