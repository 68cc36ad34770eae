// Grades a layout by playing it as a hasty person would: no boosters, no memory, and no sight of hidden tiles.
#pragma once

#include "patterns/dice.hpp"
#include "patterns/layout.hpp"

namespace patterns {

struct DealSettings {
  int itemKinds = 0;
  // How many of the highest layers are dealt whole triples first.
  int topLayers = 0;
};

// The percentage of `games` deals that the player wins.
double WinRate(const Layout& layout, DealSettings deal, int games, Dice& dice);

}  // namespace patterns
