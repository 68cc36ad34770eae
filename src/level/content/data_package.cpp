/*
 * Stamps new pattern headers and decides whether a pattern's body can be played to its end.
 */
#include "level/content/data_package.hpp"

#include <algorithm>

#include "board/items/deal.hpp"
#include "engine/scene/clock.hpp"
#include "engine/services/services.hpp"
#include "level/content/short_date.hpp"

namespace game {

void Data_Puzzle::Create() {
  // One reading of the clock serves both the date and the uid, so the two agree.
  const std::int64_t now = engine::clocks::UnixSeconds();
  creationdate = ShortDate(now);
  version = engine::services().application.version;
  uid = std::to_string(now);
}

bool Data_Puzzle_Content::IsPlayable() const {
  // Far more than the editor's surface holds: only a damaged body comes near it.
  constexpr int kFarthest = 100;
  const auto inReach = [](int value) { return value >= -kFarthest && value <= kFarthest; };
  const auto onTheTable = [&](const Data_Tile& tile) { return inReach(tile.x) && inReach(tile.y) && inReach(tile.z); };
  // Also keeps the product below small: at most 100 × 100, far from overflowing an int.
  if (!inReach(stackCount) || !inReach(stackSize) || !std::ranges::all_of(tiles, onTheTable)) return false;

  // A negative count or size adds no tiles. With 30 tiles, 2 stacks of 3 make 36, which divides
  // into threes; 31 tiles would give 37 and be refused.
  const int stacked = std::max(stackCount, 0) * std::max(stackSize, 0);
  return !tiles.empty() && (std::ssize(tiles) + stacked) % kMatchSize == 0;
}

}  // namespace game
