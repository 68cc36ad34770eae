// The board's grid of downward rays, one over each unit cell, which finds the tiles that nothing covers.
#pragma once

#include "core/prelude.hpp"

namespace game {

class CastCharges final : public Component {
 public:
  // Spreads the grid under the tiles whose centres lie in this (x, z) box of the board.
  void Cover(const Box2& centres);
  // Gives each ray's first tile a charge, unless it is stacked or stashed; `done` runs at the end of the frame.
  void CastRays(Action done);

 private:
  Routine Count(Action done);

  Box2 _cells;
};

}  // namespace game
