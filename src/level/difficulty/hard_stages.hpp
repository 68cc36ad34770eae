// Which stages are hard. Shared by the game and the pattern generator, which has to put hard patterns there.
#pragma once

#include <algorithm>
#include <span>

namespace game {

inline constexpr int kStagesPerLevel = 3;
inline constexpr int kLastStage = kStagesPerLevel - 1;

// The last stage of every fifth level, and of the listed ones. `level` and `stage` count from 0, the list from 1.
inline bool IsHardStage(int level, int stage, bool spareFifthLevel, std::span<const int> listedLevels) {
  constexpr int kPeriod = 5;
  if (stage != kLastStage) return false;
  const bool periodic = (level + 1) % kPeriod == 0 && (!spareFifthLevel || level > kPeriod);
  return periodic || std::ranges::find(listedLevels, level + 1) != listedLevels.end();
}

}  // namespace game
