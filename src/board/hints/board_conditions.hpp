// Button guards on the state of the board and the belt.
#pragma once

#include "ui/buttons/condition.hpp"

namespace game {

// Refuses while a tile is still flying to the belt.
class Condition_NoRecentlyAddedTilesToBelt final : public BaseCondition {
 public:
  // In game time.
  static inline Global<double> AVAILABLE_AFTER_TIME;

  bool IsValid() override;
};

// Refuses when no tile is left on the board outside the stash.
class Condition_NonShelvedTilesExists final : public BaseCondition {
 public:
  bool IsValid() override;
};

}  // namespace game
