// The reward lists that the VIP dialogs fill when they open.
#pragma once

#include <vector>

#include "core/prelude.hpp"
#include "monetisation/vip/vip_settings.hpp"

namespace game {

// One row for each daily reward, then one for the members' perks.
void BuildVIPBenefits(Node& holder, const std::vector<VIPSettingsResourceReward>& rewards, int vipPerksCount);
void BuildClaimedRewards(Node& holder, const std::vector<VIPSettingsResourceReward>& rewards);

}  // namespace game
