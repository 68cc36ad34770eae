/*
 * Shares out the campaign levels among the locations and makes the master-mode pool from the last
 * few. CreateLocationLevelRange turns prices into ranges, LastLocationsLevels collects the entries
 * in them, and MixMasterModePuzzles orders these so that hard entries go to hard positions.
 */
#include "level/master/master_mode_rules.hpp"

#include <algorithm>
#include <deque>
#include <numeric>

#include "level/content/tutorial_puzzles.hpp"
#include "meta/upgrades/upgrades_data.hpp"

namespace game {
namespace {

constexpr int kTrackLastLocationCount = 3;

// A queue of levels for each location, and the one whose turn it is.
class Carousel {
 public:
  explicit Carousel(std::size_t locations) : _queues(locations) {}

  void Add(int location, const PuzzlesByLevel& level) { _queues[location].push_back(level); }
  bool IsEmpty() const { return std::ranges::all_of(_queues, &std::deque<PuzzlesByLevel>::empty); }
  bool IsCurrentEmpty() const { return _queues[_current].empty(); }
  void Advance() { _current = (_current + 1) % _queues.size(); }

  // From the first location, starting at the current one, that has any left. Not for an empty carousel.
  PuzzlesByLevel Take() {
    while (IsCurrentEmpty()) Advance();
    PuzzlesByLevel level = std::move(_queues[_current].front());
    _queues[_current].pop_front();
    return level;
  }

 private:
  std::vector<std::deque<PuzzlesByLevel>> _queues;
  std::size_t _current = 0;
};

// It stays with a location until that runs out, except that a location it had to look for gives only one.
PuzzlesByLevel TakeHard(Carousel& hard) {
  // Has to be read before Take, which moves on by itself. With one hard level in A, three in B and
  // two in C, the order is A, B, C, C, B, B.
  const bool hadToLook = hard.IsCurrentEmpty();
  PuzzlesByLevel level = hard.Take();
  if (hadToLook) hard.Advance();
  return level;
}

LevelList Mix(const std::vector<LevelList>& locations, const HardLevelTests& tests) {
  Carousel hard(locations.size());
  Carousel normal(locations.size());
  int levels = 0;
  for (int location = 0; location < std::ssize(locations); ++location) {
    // One position fewer than the entries of each location: 20, 15 and 10 entries give 42.
    levels += static_cast<int>(locations[location].size()) - 1;
    for (const PuzzlesByLevel& entry : locations[location])
      (tests.isHardEntry(entry) ? hard : normal).Add(location, entry);
  }

  LevelList pool;
  std::size_t upToLastHard = 0;
  for (int level = 0; level < levels && !hard.IsEmpty(); ++level) {
    if (tests.isHardPosition(level)) {
      pool.push_back(TakeHard(hard));
      upToLastHard = pool.size();
    } else if (!normal.IsEmpty()) {
      // Normal entries are taken from the locations in turn, one at a time.
      pool.push_back(normal.Take());
      normal.Advance();
    }
  }
  // Cuts off the normal entries after the last hard one. If no hard one was placed, the pool ends
  // up empty and the caller falls back to Replay.
  pool.resize(upToLastHard);
  return pool;
}

LevelList Replay(const std::vector<LevelList>& locations) {
  LevelList pool;
  for (const LevelList& location : locations) {
    for (const PuzzlesByLevel& entry : location) {
      // An entry that occurs more than once is kept at its first place.
      if (std::ranges::find(pool, entry) == pool.end()) pool.push_back(entry);
    }
  }
  return pool;
}

}  // namespace

int GetRequiredGemCountToFinishLocation(const UpgradesData& location) {
  int gems = 0;
  for (const std::vector<int>& row : location.prices) {
    // Counts at most the first two prices of a row: rows of 10, 20, 30 and of 5 need 35 gems.
    gems = std::accumulate(row.begin(), row.begin() + std::min<std::ptrdiff_t>(2, std::ssize(row)), gems);
  }
  return gems;
}

int GetRequiredLevelsToFinishLocation(const UpgradesData& location, int gemsPerLevel) {
  // Rounds down: 35 gems at 10 a level give 3 levels. A reward of 0 or less gives 0 instead of a
  // division by zero.
  return gemsPerLevel > 0 ? GetRequiredGemCountToFinishLocation(location) / gemsPerLevel : 0;
}

LocationsLevelRange CreateLocationLevelRange(std::span<const std::string> sequence, const Upgrades_Data_Hld& upgrades,
                                             int gemsPerLevel) {
  LocationsLevelRange ranges;
  int first = 0;
  for (const std::string& id : sequence) {
    const UpgradesData* location = upgrades.Find(id);
    // An unknown location takes up no levels, so the next one starts where the last known one
    // ended.
    if (!location) continue;
    const int next = first + GetRequiredLevelsToFinishLocation(*location, gemsPerLevel);
    // Both ends are inclusive: locations of 3 and 5 levels get 0 to 2 and 3 to 7. A location of no
    // levels ends one below its start.
    ranges.list.push_back({id, {static_cast<float>(first), static_cast<float>(next - 1)}});
    first = next;
  }
  return ranges;
}

std::vector<LevelList> LastLocationsLevels(const LocationsLevelRange& ranges, const PuzzleByLevelPool& campaign,
                                           const SpecialPatternsPool& starting) {
  std::vector<LevelList> locations;
  for (const LevelRange& range : ranges.list) {
    // A range that reaches past the campaign table is left out whole, not cut short.
    if (range.Last() >= std::ssize(campaign.patterns)) continue;
    LevelList& levels = locations.emplace_back();
    for (int level = std::max(range.First(), TutorialPuzzles::totalPremadePuzzleLvl); level <= range.Last(); ++level) {
      const PuzzlesByLevel& entry = campaign.patterns[level];
      // One starting pattern among its stages is enough to leave a level out.
      if (std::ranges::find_first_of(entry.uid, starting.puzzleUids) == entry.uid.end()) levels.push_back(entry);
    }
  }
  // Trimmed after the ranges that do not fit are gone, so the three kept are the last that do.
  if (std::ssize(locations) > kTrackLastLocationCount)
    locations.erase(locations.begin(), locations.end() - kTrackLastLocationCount);
  return locations;
}

LevelList MixMasterModePuzzles(const std::vector<LevelList>& locations, MasterModePuzzleMixMethod method,
                               const HardLevelTests& tests) {
  LevelList pool = method == MasterModePuzzleMixMethod::MIX_LEVELS ? Mix(locations, tests) : LevelList();
  return pool.empty() ? Replay(locations) : pool;
}

}  // namespace game
