// The backpack as the claim dialog presents it when it unlocks.
#pragma once

#include "economy/progression/i_progression_reward_view_source.hpp"

namespace engine {
class ClipPlayer;
}

namespace game {

class BackpackRewardView final : public Component, public IRewardViewSource {
 public:
  static constexpr float RewardSourceSpawnDelay = 1;
  static constexpr float BaseRootScale = 0.7f;

  struct Parts {
    Ref<Node> graphicObject;
    Ref<ClipPlayer> graphicObjectAnimation;
    Ref<Node> graphicParticles;
    Ref<Node> imagesParent;
    Refs<Node> images;
  };
  explicit BackpackRewardView(Parts parts) : _parts(std::move(parts)) {}

  float SpawnDelay() const override { return RewardSourceSpawnDelay; }
  float AppearDelay() const override { return 0.5f; }
  float ProcessingDelay() const override { return 0.5f; }

 private:
  void OnCreate() override;
  void OnStateChanged(ProgressionRewardSourceState state);
  void Hide();
  void Appear();
  void Leave();

  Parts _parts;
};

// Adds the view, and its pictures, to the node that carries the reward source.
Ref<BackpackRewardView> BuildBackpackRewardView(Node& source);

}  // namespace game
