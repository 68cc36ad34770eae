// What a use of a booster costs, and how it is reported.
#pragma once

#include "perks/boosters/booster_type.hpp"

namespace game {

// Takes a charge, or else the price in coins. False, with nothing taken, when the player has neither.
bool PayForBooster(BoosterType type);
// A use that a perk in the backpack has paid for.
void ReportFreeBooster(BoosterType type);

}  // namespace game
