// What master mode works out once and keeps: the campaign levels of each location, and its own pool of levels.
#pragma once

#include "level/content/puzzle_by_level_pool.hpp"

namespace game {

struct LevelRange {
  // The first and the last campaign level. Whole numbers, but stored as floats.
  struct Span {
    float x = 0;
    float y = 0;
    BOOST_DESCRIBE_CLASS(Span, (), (x, y), (), ())
  };

  std::string locationID;
  Span levelRange;

  int First() const { return static_cast<int>(levelRange.x); }
  int Last() const { return static_cast<int>(levelRange.y); }
};
BOOST_DESCRIBE_STRUCT(LevelRange, (), (locationID, levelRange))

struct LocationsLevelRange {
  // In the order of the location sequence.
  std::vector<LevelRange> list;
};
BOOST_DESCRIBE_STRUCT(LocationsLevelRange, (), (list))

// The texts are those it was built from: when one changes, it is built again.
struct MasterModeSaveData {
  std::string lastGameVersionString;
  std::string locationUpgradesDataLastJsonString;
  std::string startingPuzzlePoolLastJsonString;
  LocationsLevelRange locationLevelRange;
  PuzzleByLevelPool puzzles;
  // The order of locations last seen, which may differ from that of the ranges.
  std::vector<std::string> lastLocationOrder;
};
BOOST_DESCRIBE_STRUCT(MasterModeSaveData, (),
                      (lastGameVersionString, locationUpgradesDataLastJsonString, startingPuzzlePoolLastJsonString,
                       locationLevelRange, puzzles, lastLocationOrder))

}  // namespace game
