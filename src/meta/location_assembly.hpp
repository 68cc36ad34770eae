// Brings a diorama to life: builds the set and gives its props, counter and people the game's components.
#pragma once

#include "core/prelude.hpp"
#include "meta/diorama/location_staging.hpp"

namespace game {

struct LocationData;

// The props register with the upgrades manager. Throws, leaving nothing behind, when the location will not load.
LocationStaging SpawnLocation(const LocationData& location, Node& parent);

}  // namespace game
