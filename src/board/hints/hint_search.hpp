// Which tiles an idle hint points at.
#pragma once

#include <vector>

#include "board/items/deal.hpp"

namespace game {

// Indexes into `pressable`: the fewest tiles that complete a triple with those on the belt and fit the free slots.
// Ties go to the first tag in text order, and within a tag to the first tiles. Empty when there is no such choice.
std::vector<int> FindHint(const TagList& pressable, const TagList& onBelt, int freeSlots);

}  // namespace game
