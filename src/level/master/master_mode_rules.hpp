// How the campaign divides into locations, and how master mode's pool is made from the last of them.
#pragma once

#include <functional>
#include <span>

#include "level/master/master_mode_save_data.hpp"

namespace game {

struct Upgrades_Data_Hld;
struct UpgradesData;

using LevelList = std::vector<PuzzlesByLevel>;
enum class MasterModePuzzleMixMethod { REPLAY, MIX_LEVELS };

struct HardLevelTests {
  // Whether a level of the campaign ends with a hard pattern.
  std::function<bool(const PuzzlesByLevel&)> isHardEntry;
  // Whether a level of master mode is meant to.
  std::function<bool(int level)> isHardPosition;
};

// For every prop and its first option.
int GetRequiredGemCountToFinishLocation(const UpgradesData& location);
int GetRequiredLevelsToFinishLocation(const UpgradesData& location, int gemsPerLevel);
// An id that has no upgrade record gets no range.
LocationsLevelRange CreateLocationLevelRange(std::span<const std::string> sequence, const Upgrades_Data_Hld& upgrades,
                                             int gemsPerLevel);

// The levels of the last three locations that fit in the campaign, without those that use a starting pattern.
std::vector<LevelList> LastLocationsLevels(const LocationsLevelRange& ranges, const PuzzleByLevelPool& campaign,
                                           const SpecialPatternsPool& starting);
// A mix ends with a hard level, which keeps the hard positions in step when the pool wraps round. Where there can be
// no such mix, the levels are replayed.
LevelList MixMasterModePuzzles(const std::vector<LevelList>& locations, MasterModePuzzleMixMethod method,
                               const HardLevelTests& tests);

}  // namespace game
