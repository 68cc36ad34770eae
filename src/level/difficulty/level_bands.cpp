/*
 * Finds the band a level belongs to and turns a band's chances into pools that hold values in
 * proportion.
 */
#include "level/difficulty/level_bands.hpp"

#include <cmath>
#include <cstdint>

namespace game {

// Needs the bands in ascending order of level_min. With bands at 0, 10 and 30, level 12 gives
// index 1; a level below the first band gives none.
std::optional<int> FindBand(std::span<const LevelBand> bands, int level) {
  for (int index = static_cast<int>(bands.size()) - 1; index >= 0; --index) {
    if (bands[index].level_min <= level) return index;
  }
  return std::nullopt;
}

int BandLength(std::span<const LevelBand> bands, int index) {
  return index + 1 < std::ssize(bands) ? bands[index + 1].level_min - bands[index].level_min : 0;
}

std::vector<std::vector<int>> FairRuns(const LevelBand& band, int length) {
  std::vector<std::vector<int>> runs;
  for (const auto& [value, percent] : band.chances) {
    // A chance of 30 percent over 15 levels is 4.5, so 5 copies. Rounding up can make the runs
    // together longer than the band.
    const float copies = std::ceil(static_cast<float>(std::int64_t{percent} * length) / 100.0f);
    if (percent > 0 && copies > 0) runs.emplace_back(static_cast<std::size_t>(copies), value);
  }
  return runs;
}

std::vector<int> Joined(const std::vector<std::vector<int>>& runs) {
  std::vector<int> joined;
  for (const std::vector<int>& run : runs) joined.insert(joined.end(), run.begin(), run.end());
  return joined;
}

}  // namespace game
