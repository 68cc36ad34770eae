// The geometry of a pattern: tile slots in layers, and side stacks.
#pragma once

#include <compare>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/math/math.hpp"
#include "level/content/data_package.hpp"

namespace patterns {

// The centre of a tile, in half tiles.
struct Spot {
  int x = 0;
  int z = 0;

  bool Overlaps(Spot other) const { return std::abs(x - other.x) < 2 && std::abs(z - other.z) < 2; }
  auto operator<=>(const Spot&) const = default;
};

using Layer = std::vector<Spot>;

struct Layout {
  // The ground first.
  std::vector<Layer> layers;
  int stackCount = 0;
  int stackSize = 0;

  int BoardTiles() const;
  int Tiles() const { return BoardTiles() + stackCount * stackSize; }
  bool IsCovered(int layer, Spot spot) const;
  // Those that can be taken at the start, stack tops included.
  int FreeTiles() const;
  engine::Box2 Centres() const;

  auto operator<=>(const Layout&) const = default;
};

// Centred on the editor's grid, without tags or an id.
game::Data_Puzzle_Content ToBody(const Layout& layout);
Layout FromBody(const game::Data_Puzzle_Content& body);

}  // namespace patterns
