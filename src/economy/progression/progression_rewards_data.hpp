// The saved progress of the progression bar.
#pragma once

#include <optional>

#include "core/data/saveable_data.hpp"
#include "core/prelude.hpp"
#include "economy/progression/reward_data.hpp"

namespace game {

class IProgressionRewardsData {
 public:
  // None between a claim and the next won level.
  std::optional<game::RewardData> RewardData;
  int ProgressionRewardsGiven = 0;
  // The row of the chest table that the next claim uses.
  int ProgressionRewardsVariant = 0;
};

class ProgressionRewardsData final : public Object,
                                     public IProgressionRewardsData,
                                     public SavedPart<ProgressionRewardsData> {};

}  // namespace game
