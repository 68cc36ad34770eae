// The bar that fills by one step for every won level, with the reward at its end.
#pragma once

#include <memory>

#include "economy/progression/reward_data_state_advancer.hpp"

namespace game {

class ProgressionRewardBarView final : public Component {
 public:
  struct Parts {
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> progressionRewardBarFiller;
    // Laid out as wide as a full bar; its right end follows the fill.
    Ref<Node> progressionRewardBarFillerEdge;
    Ref<Text> barText;
    Ref<Node> progressionRewardBarIcon;
    // Each reward's picture and its name.
    Refs<Node> progressionRewardSource_Key;
    Refs<Node> progressionRewardSource_Backpack;
    Refs<Node> progressionRewardSource_Chest;
  };
  explicit ProgressionRewardBarView(Parts parts) : _parts(std::move(parts)) {}

  // Readies the bar, still unseen, as it stood before the step.
  void SetProgressionReward(const ProgressionStep& step);
  // Plays the step, and its claim if there is one.
  Routine WaitForComplete();
  void CloseBar();
  static float GetFillPercentage(int max, int current) { return static_cast<float>(current) / static_cast<float>(max); }

 private:
  void OnAttach() override;
  void OnStateChanged(ProgressionRewardState state);
  void ShowCount(int count);
  Vec2 EdgeSize(float fill) const { return {_fullEdge.x * fill, _fullEdge.y}; }

  Parts _parts;
  Vec2 _fullEdge{0};
  RewardData _progressionReward;
  std::unique_ptr<IRewardDataStateAdvancer> _advancer;
};

// Starts hidden.
Ref<ProgressionRewardBarView> BuildProgressionBar(Node& parent, Vec2 position);

}  // namespace game
