/*
 * Compares the belt's current tile or free slot count with a configured value at each check.
 */
#include "board/hints/belt_count_conditions.hpp"

#include "board/belt/tiles_belt.hpp"

namespace game {

bool ItemsInBeltCountCondition::Check() const {
  const auto belt = TilesBelt::instance;
  return belt && CheckRelation(belt->GetTilesCountInBelt(), _value, _relation);
}

bool FreeItemsInBeltCountCondition::Check() const {
  const auto belt = TilesBelt::instance;
  // Free slots are counted only once the belt's settings are ready.
  return belt && belt->AreSettingsReady() && CheckRelation(belt->GetFreeSlotsCount(), _value, _relation);
}

}  // namespace game
