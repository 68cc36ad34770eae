// Shakes the game with seeded nonsense: taps, drags, cancels, keys, trips to the background and relaunches.
#pragma once

#include <cstdint>

namespace driver {

// Starts from a save somewhere in the campaign, chosen by the seed. After each burst the bot must still finish a level.
// Returns the seconds of game time played; throws, naming the seed, at the first thing that goes wrong.
double RunMonkey(std::uint64_t seed, int bursts);

}  // namespace driver
