// Chance tables over bands of levels, from which item counts and tile mechanics are drawn.
#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <optional>
#include <span>
#include <vector>

namespace game {

// Runs up to the level before the next band's.
struct LevelBand {
  int level_min = 0;
  // Each is a value and its percentage.
  std::vector<std::array<int, 2>> chances;
};
BOOST_DESCRIBE_STRUCT(LevelBand, (), (level_min, chances))

// The index of the last band that starts at or below the level.
std::optional<int> FindBand(std::span<const LevelBand> bands, int level);
// In levels; 0 for the last band, which has no end.
int BandLength(std::span<const LevelBand> bands, int index);
// For each value that has a chance, as many copies as its share of `length` levels, rounded up.
std::vector<std::vector<int>> FairRuns(const LevelBand& band, int length);
std::vector<int> Joined(const std::vector<std::vector<int>>& runs);

}  // namespace game
