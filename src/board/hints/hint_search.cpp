/*
 * Groups the pressable tiles by tag and picks the group that needs the fewest to finish a triple.
 */
#include "board/hints/hint_search.hpp"

#include <algorithm>
#include <map>

namespace game {

std::vector<int> FindHint(const TagList& pressable, const TagList& onBelt, int freeSlots) {
  std::map<std::string, std::vector<int>> byTag;
  for (int index = 0; index < std::ssize(pressable); ++index) byTag[pressable[index]].push_back(index);

  std::vector<int> best;
  for (const auto& [tag, tiles] : byTag) {
    // One matching tile on the belt leaves 2 needed; three leave 0, which is skipped.
    const auto needed = kMatchSize - std::ranges::count(onBelt, tag);
    if (needed < 1 || needed > freeSlots || needed > std::ssize(tiles)) continue;
    if (best.empty() || needed < std::ssize(best)) best.assign(tiles.begin(), tiles.begin() + needed);
  }
  return best;
}

}  // namespace game
