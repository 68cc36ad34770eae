// What the claim dialog's key, backpack and chest views follow, and what they tell the dialog.
#pragma once

#include "core/prelude.hpp"

namespace game {

class IClaimProgressionRewardDialog;

enum class ProgressionRewardSourceState { None, Initializing, Appearing, SpawningRewards, Processing, Destroying };

// Found on the same node as the view.
class IProgressionRewardViewSource {
 public:
  virtual ~IProgressionRewardViewSource() = default;

  Event<ProgressionRewardSourceState> StateChanged;

  virtual Ref<IClaimProgressionRewardDialog> RewardDialog() const = 0;
};

// How long a reward's view takes over each of its parts, in seconds.
class IRewardViewSource {
 public:
  virtual ~IRewardViewSource() = default;

  virtual float SpawnDelay() const = 0;
  virtual float AppearDelay() const = 0;
  virtual float ProcessingDelay() const = 0;
};

}  // namespace game
