/*
 * Answers button guards from a shared time stamp and the current belt.
 */
#include "board/hints/board_conditions.hpp"

#include "board/belt/tiles_belt.hpp"
#include "board/puzzle.hpp"
#include "engine/scene/clock.hpp"

namespace game {

// Still refuses at the exact moment stored.
bool Condition_NoRecentlyAddedTilesToBelt::IsValid() { return clocks::Time() > AVAILABLE_AFTER_TIME; }

bool Condition_NonShelvedTilesExists::IsValid() {
  const auto belt = TilesBelt::instance;
  // Without a belt or a puzzle the answer is no.
  return belt && belt->_puzzle && !belt->_puzzle->GetExistingPuzzleTilesNoStash().empty();
}

}  // namespace game
