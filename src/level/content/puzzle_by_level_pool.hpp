// Lists of pattern uids: the campaign table, the master-mode pool and the starting patterns.
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

namespace game {

struct PuzzlesByLevel {
  // One for each stage.
  std::vector<std::string> uid;

  bool operator==(const PuzzlesByLevel&) const = default;
};
BOOST_DESCRIBE_STRUCT(PuzzlesByLevel, (), (uid))

struct PuzzleByLevelPool {
  std::vector<PuzzlesByLevel> patterns;

  // Empty when the pool has no such level or stage.
  std::string UidAt(int level, int stage) const {
    if (level < 0 || level >= std::ssize(patterns)) return {};
    const auto& uids = patterns[level].uid;
    return stage >= 0 && stage < std::ssize(uids) ? uids[stage] : std::string();
  }
};
BOOST_DESCRIBE_STRUCT(PuzzleByLevelPool, (), (patterns))

struct SpecialPatternsPool {
  std::vector<std::string> puzzleUids;
};
BOOST_DESCRIBE_STRUCT(SpecialPatternsPool, (), (puzzleUids))

}  // namespace game
