// The chest of the claim dialog: it rattles, bursts open and throws out one item for each part of its content.
#pragma once

#include "economy/progression/i_progression_reward_view_source.hpp"

namespace engine {
class ClipPlayer;
}

namespace game {

// One part of a chest's content.
class RewardView final : public Component {
 public:
  struct Parts {
    // In the order of `ChestContent`, and all hidden.
    Refs<Node> icons;
    Ref<Text> text;
  };
  explicit RewardView(Parts parts) : _parts(std::move(parts)) {}

  void SetIcon(int iconIndex, std::string text);

 private:
  Parts _parts;
};

class ChestRewardView final : public Component, public IRewardViewSource {
 public:
  struct Parts {
    Ref<Node> graphicObject;
    Ref<ClipPlayer> graphicObjectAnimation;
    Ref<Node> rewardParticles;
    // Carries a `RewardView`.
    Template item;
  };
  explicit ChestRewardView(Parts parts) : _parts(std::move(parts)) {}

  float SpawnDelay() const override { return 1.4f; }
  float AppearDelay() const override { return 0.5f; }
  float ProcessingDelay() const override { return 0.5f; }

 private:
  void OnCreate() override;
  void OnStateChanged(ProgressionRewardSourceState state);
  void Open();
  void Leave();

  Parts _parts;
  Refs<Node> _rewards;
  Ref<Node> _rewardsContainer;
  Tween _idleSwitch;
};

}  // namespace game
