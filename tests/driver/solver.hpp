// Finds an order in which a board's tiles can be taken without filling the belt. It sees every tile, hidden or not.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace driver {

struct Position {
  struct Tile {
    std::string tag;
    // The tiles that lie over it.
    std::vector<int> under;
    // False when something other than those holds it for now.
    bool takable = true;
  };

  std::vector<Tile> tiles;
  std::vector<std::string> belt;
  int beltSlots = 0;
};

// Indexes into `tiles`. Where no winning order turns up, the one that lasts longest.
std::vector<int> Solve(const Position& position);
bool Wins(const Position& position, std::span<const int> order);

}  // namespace driver
