// The key reward of the claim dialog: the first location, which loses its lock and lights up.
#pragma once

#include "core/prelude.hpp"
#include "economy/progression/i_progression_reward_view_source.hpp"

namespace engine {
class ClipPlayer;
}

namespace game {

class LocationRewardView : public Component, public IRewardViewSource {
 public:
  struct Parts {
    Ref<Node> graphic;
    Ref<Image> locationImage;
    Ref<ClipPlayer> lockAnimation;
    Ref<Node> unlockParticles;
    Picture locationImageDark;
    Picture locationImageLight;
  };

  explicit LocationRewardView(Parts parts) : _parts(parts) {}

  float SpawnDelay() const override { return 1; }
  float AppearDelay() const override { return 0.5f; }
  float ProcessingDelay() const override { return 0.5f; }

 private:
  void OnCreate() override;
  void OnStateChanged(ProgressionRewardSourceState state);
  void Appear();

  Parts _parts;
};

// `source` carries the `IProgressionRewardViewSource`.
Ref<LocationRewardView> BuildLocationRewardView(Node& source);

}  // namespace game
