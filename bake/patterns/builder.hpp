// Piles layers on a ground shape, keeping its outline and its symmetry.
#pragma once

#include <optional>

#include "patterns/dice.hpp"
#include "patterns/shapes.hpp"

namespace patterns {

// A valid layout of at most `tiles` tiles in a style chosen by the dice, or none when that style does not suit.
std::optional<Layout> BuildLayout(const Shape& shape, int tiles, Dice& dice);

}  // namespace patterns
