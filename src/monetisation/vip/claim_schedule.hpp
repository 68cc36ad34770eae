// When a member's rewards fall due: one slot every cooldown, from the start of the paid period.
#pragma once

#include <algorithm>
#include <cstdint>

#include "monetisation/vip/vip_data.hpp"

namespace game {

// Times are unix seconds; the cooldown is positive.
struct ClaimSchedule {
  static constexpr int TimeToleranceSec = 60;
  static constexpr std::int64_t Year2100UnixTime = 4117433026;

  std::int64_t NextClaimTime(std::int64_t now) const {
    const std::int64_t slot = periodStart + SlotsUpTo(now + TimeToleranceSec) * cooldown;
    return slot < Year2100UnixTime ? slot : IVIPData::kNever;
  }

  // Those begun strictly between the two times. A claim always pays at least once.
  std::int64_t CalculateRewardsToClaimMultiplier(std::int64_t previousClaim, std::int64_t now) const {
    return std::max<std::int64_t>(SlotsUpTo(now - 1) - SlotsUpTo(previousClaim), 1);
  }

  std::int64_t SlotsUpTo(std::int64_t time) const {
    const std::int64_t last = std::min(time, Year2100UnixTime - 1);
    return last < periodStart ? 0 : (last - periodStart) / cooldown + 1;
  }

  std::int64_t periodStart = 0;
  int cooldown = 1;
};

}  // namespace game
