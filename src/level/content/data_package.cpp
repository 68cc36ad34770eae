#include "level/content/data_package.hpp"

#include "board/items/deal.hpp"
#include "engine/scene/clock.hpp"
#include "engine/services/services.hpp"
#include "level/content/short_date.hpp"

namespace game {

void Data_Puzzle::Create() {
  const std::int64_t now = engine::clocks::UnixSeconds();
  creationdate = ShortDate(now);
  version = engine::services().application.version;
  uid = std::to_string(now);
}

bool Data_Puzzle_Content::IsPlayable() const {
  const std::int64_t stacked = std::int64_t{std::max(stackCount, 0)} * std::max(stackSize, 0);
  return !tiles.empty() && (std::ssize(tiles) + stacked) % kMatchSize == 0;
}

}  // namespace game
