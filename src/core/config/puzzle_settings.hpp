// Which patterns the campaign plays, and how many matches a deal leaves on top of the pile.
#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "level/content/puzzle_by_level_pool.hpp"

namespace game {

struct MatchingTilesAtPuzzleTop {
  std::vector<int> values;
  int layers = 0;
  int hardLevelLayers = 0;
  int hardLevelItems = 0;
};
BOOST_DESCRIBE_STRUCT(MatchingTilesAtPuzzleTop, (), (values, layers, hardLevelLayers, hardLevelItems))

struct PuzzleSettings {
  // Entry i is campaign level i.
  PuzzleByLevelPool Campaign;
  game::MatchingTilesAtPuzzleTop MatchingTilesAtPuzzleTop;
};

}  // namespace game
